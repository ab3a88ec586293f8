/*
 * Announces, shows and tears down a module's panel, and places template copies under it. Init
 * dispatches an event named by _baseModule, so the module must be set before Init runs. Hide hands
 * the destruction back to the module's destroyPanel, and OnDestroy then drops the panel's UI
 * listeners.
 */
#include "frame/ui/base_panel.h"

#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui/uguiroot.h"
#include "platform/scene/template.h"

namespace kestrel::ui::basic {

void BasePanel<void>::Init() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(_baseModule->panelInitEvent,
                                                                    kestrel::basic::Args{});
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

engine::GameObject& BasePanel<void>::instantiateUnderPanel(std::string_view prefabName, bool useAssetPosition) {
  engine::PackResolver assets = ModulesManager::uiResolver(_baseModule ? _baseModule->mainAssetBundle : nullptr);
  engine::GameObject* go = engine::instantiateTemplate(prefabName, assets, &gameObject());
  // The copy already stands where its template put it; otherwise it fills the panel.
  if (!useAssetPosition && go->rectTransform()) kestrel::uguihelp::UguiRoot::resetMatix(*go->rectTransform());
  return *go;
}

// The cast gives the whole-object address, the key of the listener records; a plain base pointer
// could differ under multiple inheritance.
void BasePanel<void>::OnDestroy() { dispatcher->RemoveAllEventListeners(dynamic_cast<const void*>(this)); }

}  // namespace kestrel::ui::basic
