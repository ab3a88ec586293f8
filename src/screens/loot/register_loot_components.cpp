#include "screens/loot/register_loot_components.h"

#include "platform/scene/component_registry.h"
#include "screens/loot/battle_loots_view.h"
#include "screens/loot/card_sel_view.h"

namespace modules::battleloots {

void registerLootComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // Its list and dialogs come from the fight's loot when it starts.
  registry.add<BattleLootsView>("BattleLootsView", [](BattleLootsView&, engine::FieldReader&) {});
  registry.add<CardSelView>("CardSelView", [](CardSelView& view, engine::FieldReader& r) {
    r.read("itemType", view.itemType);
    r.read("itemTemplate", view.itemTemplate);
  });
}

}  // namespace modules::battleloots
