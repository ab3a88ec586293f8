#include "screens/topbar/register_topbar_components.h"

#include "platform/scene/component_registry.h"
#include "screens/topbar/side6_prop.h"

namespace modules::topinfo {

void registerTopBarComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Side6Prop>("Side6Prop",
                          [](Side6Prop& c, engine::FieldReader& r) { r.readComponents("items", c.items); });
}

}  // namespace modules::topinfo
