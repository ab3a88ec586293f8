#pragma once
// The pointer relay the screens hang their handlers on: one per interface object, made on first use
// by Get. Down and up report a press (true, false), enter and leave a hover (true, false), a left
// click a click; the value changes of a toggle, slider or drop-down on the same object are relayed
// too. Each callback is one field: setting it again replaces the handler.
#include <any>
#include <functional>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace engine {

class UIEventListener : public Cloneable<UIEventListener>,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
 public:
  using ObjectAction = std::function<void(GameObject&)>;
  template <class T>
  using ValueAction = std::function<void(GameObject&, T)>;

  ObjectAction onClick;
  ValueAction<bool> onHover;
  ValueAction<bool> onPress;
  ValueAction<bool> onToggleChanged;
  ValueAction<float> onSliderChanged;
  ValueAction<int> onDrapDownChanged;

  // The object's listener, added when it has none.
  static UIEventListener& Get(GameObject& object);
  // A click on `target` calls `action`; no target binds nothing.
  static void bindVoidClickAction(GameObject* target, std::function<void()> action);
  // A click on `target` calls action(value).
  static void bindDataClickAction(GameObject* target, std::any value, std::function<void(const std::any&)> action);

  UIEventListener() = default;
  // Handlers capture their screen's context, so a copy starts without any.
  UIEventListener(const UIEventListener& other) : Cloneable(other) {}

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Start() override;
};

}  // namespace engine
