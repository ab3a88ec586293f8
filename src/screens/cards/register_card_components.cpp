/*
 * Makes four component classes known to the engine's ComponentRegistry, each under a string name
 * and with a reader that fills a new component from template fields. Only CardBaseItem reads
 * fields, its two flags; the other three readers are empty, so nothing set for those components in
 * a template reaches them here.
 */
#include "screens/cards/register_card_components.h"

#include "platform/scene/component_registry.h"
#include "screens/cards/card_base_item.h"
#include "screens/cards/card_ui.h"
#include "screens/cards/chapter_magicweapon_ui.h"
#include "screens/cards/my_card_sel_component.h"

namespace modules::battle {

void registerCardComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<CardUI>("CardUI", [](CardUI&, engine::FieldReader&) {});
  registry.add<CardBaseItem>("CardBaseItem", [](CardBaseItem& item, engine::FieldReader& r) {
    r.read("useBaseTip", item.useBaseTip);
    r.read("useParentEvent", item.useParentEvent);
  });
  registry.add<ChapterMagicweaponUI>("ChapterMagicweaponUI", [](ChapterMagicweaponUI&, engine::FieldReader&) {});
  // Its list, state and callbacks come from the screen that shows it.
  registry.add<MyCardSelComponent>("MyCardSelComponent", [](MyCardSelComponent&, engine::FieldReader&) {});
}

}  // namespace modules::battle
