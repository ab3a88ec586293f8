/*
 * Turns pointer events and value changes of one interface object into calls of replaceable handler
 * fields. Get finds or adds the listener and the bind functions fill its click field, while Start
 * subscribes to a toggle, slider or drop-down on the same object. An event whose field is empty is
 * dropped.
 */
#include "platform/ui/widgets/ui_event_listener.h"

#include "platform/scene/game_object.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace engine {

UIEventListener& UIEventListener::Get(GameObject& object) {
  if (auto* existing = object.GetComponent<UIEventListener>()) return *existing;
  return *object.AddComponent<UIEventListener>();
}

// Takes over the whole onClick field, so a click handler bound earlier to the target is lost.
void UIEventListener::bindVoidClickAction(GameObject* target, std::function<void()> action) {
  if (!target) return;
  Get(*target).onClick = [action = std::move(action)](GameObject&) {
    if (action) action();
  };
}

void UIEventListener::bindDataClickAction(GameObject* target, std::any value,
                                          std::function<void(const std::any&)> action) {
  if (!target) return;
  // The value lives inside the handler, so each click passes the same stored value and the caller
  // need not keep it.
  Get(*target).onClick = [value = std::move(value), action = std::move(action)](GameObject&) {
    if (action) action(value);
  };
}

void UIEventListener::Start() {
  // The value widgets call through this listener's fields at the time of the change, so handlers
  // set after Start are seen too.
  Ref<UIEventListener> self = this;
  if (auto* toggle = GetComponent<Toggle>())
    toggle->onValueChanged.AddListener([self](bool on) {
      // The widget's subscription can outlast this listener, so self is tested before its field is
      // read.
      if (self && self->onToggleChanged) self->onToggleChanged(self->gameObject(), on);
    });
  if (auto* slider = GetComponent<Slider>())
    slider->onValueChanged.AddListener([self](float value) {
      if (self && self->onSliderChanged) self->onSliderChanged(self->gameObject(), value);
    });
  if (auto* dropdown = GetComponent<Dropdown>())
    dropdown->onValueChanged.AddListener([self](int value) {
      if (self && self->onDrapDownChanged) self->onDrapDownChanged(self->gameObject(), value);
    });
}

void UIEventListener::OnPointerEnter(const PointerEventData&) {
  if (onHover) onHover(gameObject(), true);
}

void UIEventListener::OnPointerExit(const PointerEventData&) {
  if (onHover) onHover(gameObject(), false);
}

void UIEventListener::OnPointerDown(const PointerEventData& data) {
  // Only the left button counts for press and click, while hover has no button to test.
  if (data.button == PointerButton::Left && onPress) onPress(gameObject(), true);
}

void UIEventListener::OnPointerUp(const PointerEventData& data) {
  if (data.button == PointerButton::Left && onPress) onPress(gameObject(), false);
}

void UIEventListener::OnPointerClick(const PointerEventData& data) {
  if (data.button == PointerButton::Left && onClick) onClick(gameObject());
}

}  // namespace engine
