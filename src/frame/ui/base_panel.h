#pragma once
// A module's screen root, built from the module's template when the module is shown and destroyed
// when it is hidden. Views are components inside it.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/base_module.h"
#include "frame/event_data.h"
#include "frame/global_coroutine.h"
#include "frame/ui/base_view.h"
#include "frame/ui/panel_fwd.h"
#include "frame/ui/ui_component.h"
#include "frame/ui_event_dispatcher.h"

namespace kestrel::ui::basic {

template <>
class BasePanel<void> : public UIComponent {
 public:
  kestrel::basic::UIEventDispatcher* dispatcher = &kestrel::basic::UIEventDispatcher::globalUIDispatcher();
  kestrel::basic::GlobalCoroutine* glbCoroutine = kestrel::basic::GlobalCoroutine::instance;
  BaseModule* _baseModule = nullptr;

  // Announces the panel with the module's panelInitEvent; derived panels call it first, then make
  // their views.
  virtual void Init();
  void Init(BaseModule* baseModule);
  virtual void Show(const kestrel::basic::Args& args);
  // Hiding destroys the panel; the next show builds it again.
  virtual void Hide();

  // The T view on `go` (added when missing), attached to this panel and to `module` (default: the
  // panel's module).
  template <class T>
  T* createView(engine::GameObject& go, BaseModule* module = nullptr) {
    T* view = go.GetComponent<T>();
    if (!view) view = go.AddComponent<T>();
    view->_basePanel = this;
    view->_baseModule = module ? module : _baseModule;
    return view;
  }
  // A new T on a copy of the template `prefabName` of the module's pack, under this panel: at the
  // template's own placement with useAssetPosition, else stretched over the panel.
  template <class T>
  T* createView(std::string_view prefabName, bool useAssetPosition) {
    engine::GameObject& go = instantiateUnderPanel(prefabName, useAssetPosition);
    if constexpr (std::is_base_of_v<BaseView<>, T>)
      return createView<T>(go);
    else
      return go.AddComponent<T>();
  }
  template <class T>
  T* createViewForChild(std::string_view name) {
    engine::GameObject* child = getUIObject(name);
    if (!child) throw std::runtime_error("panel '" + gameObject().name + "' has no child '" + std::string(name) + "'");
    return createView<T>(*child);
  }

 protected:
  void OnDestroy() override;

 private:
  engine::GameObject& instantiateUnderPanel(std::string_view prefabName, bool useAssetPosition);
};

template <class T>
class BasePanel : public BasePanel<void> {
 public:
  using ModuleType = T;
  // The owning module as its class; null when unset.
  T* module() const {
    if (!_baseModule) return nullptr;
    T* typed = dynamic_cast<T*>(_baseModule);
    if (!typed) throw std::logic_error("panel '" + gameObject().name + "' belongs to a module of another class");
    return typed;
  }
};

}  // namespace kestrel::ui::basic
