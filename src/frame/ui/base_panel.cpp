#include "frame/ui/base_panel.h"

#include "frame/event_dispatcher.h"

namespace kestrel::ui::basic {

void BasePanel<void>::Init() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(_baseModule->panelInitEvent, kestrel::basic::Args{});
}

void BasePanel<void>::Init(BaseModule* baseModule) {
  _baseModule = baseModule;
  Init();
}

void BasePanel<void>::Show(const kestrel::basic::Args&) { gameObject().SetActive(true); }

void BasePanel<void>::Hide() {
  gameObject().SetActive(false);
  if (_baseModule) _baseModule->destroyPanel();
}

void BasePanel<void>::OnDestroy() { dispatcher->RemoveAllEventListeners(dynamic_cast<const void*>(this)); }

}  // namespace kestrel::ui::basic
