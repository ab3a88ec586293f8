#include "screens/topbar/register_topbar_components.h"

#include "platform/scene/component_registry.h"
#include "screens/topbar/drug_item_ui.h"
#include "screens/topbar/magic_weapon_ui.h"
#include "screens/topbar/side6_prop.h"

namespace modules::topinfo {

void registerTopBarComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Side6Prop>("Side6Prop",
                          [](Side6Prop& c, engine::FieldReader& r) { r.readComponents("items", c.items); });
  // Their entries, callbacks and click mode come from the list that shows them.
  registry.add<DrugItemUI>("DrugItemUI", [](DrugItemUI&, engine::FieldReader&) {});
  registry.add<MagicWeaponUI>("MagicWeaponUI", [](MagicWeaponUI&, engine::FieldReader&) {});
}

}  // namespace modules::topinfo
