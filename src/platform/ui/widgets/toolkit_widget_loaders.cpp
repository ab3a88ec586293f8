#include "platform/scene/component_registry.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "platform/ui/widgets/ui_event_listener.h"

namespace engine {

void registerToolkitWidgets() {
  auto& registry = ComponentRegistry::instance();
  // Its handlers are given by the screens in code.
  registry.add<UIEventListener>("UIEventListener", [](UIEventListener&, FieldReader&) {});
}

}  // namespace engine
