#pragma once
// Behaviours inside a panel. A view removes its UI listeners when its object is destroyed, so a
// destroyed screen never receives events.
#include <stdexcept>

#include "frame/base_module.h"
#include "frame/event_data.h"
#include "frame/global_coroutine.h"
#include "frame/ui/panel_fwd.h"
#include "frame/ui/ui_component.h"
#include "frame/ui_event_dispatcher.h"

namespace kestrel::ui::basic {

template <>
class BaseView<void, void> : public UIComponent {
 public:
  kestrel::basic::UIEventDispatcher* dispatcher = &kestrel::basic::UIEventDispatcher::globalUIDispatcher();
  kestrel::basic::GlobalCoroutine* glbCoroutine = kestrel::basic::GlobalCoroutine::instance;
  BaseModule* _baseModule = nullptr;
  const void* _baseModel = nullptr;  // never set by the game
  BasePanel<>* _basePanel = nullptr;

 protected:
  void OnDestroy() override;
};

template <class M, class P>
class BaseView : public BaseView<void, void> {
 public:
  M* module() const { return as<M>(_baseModule); }
  P* panel() const { return as<P>(_basePanel); }

  virtual void Show(const kestrel::basic::Args&) { gameObject().SetActive(true); }
  virtual void Hide() { gameObject().SetActive(false); }

 private:
  template <class T, class From>
  T* as(From* from) const {
    if (!from) return nullptr;
    T* typed = dynamic_cast<T*>(from);
    if (!typed) throw std::logic_error("view '" + gameObject().name + "' is attached to an object of another class");
    return typed;
  }
};

}  // namespace kestrel::ui::basic
