/*
 * Keeps a list item's entry, draws it, and turns pointer and toggle input into calls of the list's
 * callbacks. updateData stores the entry that the select handlers later hand on, and each of those
 * handlers first asks selects(), so an item reports selections only through the input its click
 * mode names.
 */
#include "uikit/base_item_render.h"

#include <typeinfo>

#include "platform/ui/widgets/toggle.h"

BaseItemRender::BaseItemRender(const BaseItemRender& other)
    : Cloneable(other), data(other.data), index(other.index), clickMode(other.clickMode) {}

void BaseItemRender::updateData(const std::any& entry) {
  data = entry;
  if (renderAction) {
    // A render callback takes over the drawing entirely, visibility included. A subclass falls
    // through both branches, because its typeid differs, and decides for itself when it is shown.
    renderAction(*this, data);
  } else if (typeid(*this) == typeid(BaseItemRender)) {
    baseShowOrHide(data);
  }
}

void BaseItemRender::baseShowOrHide(const std::any& entry) { SetActive(entry.has_value()); }

void BaseItemRender::copyBehaviourFrom(const BaseItemRender& other) {
  overAction = other.overAction;
  selectAction = other.selectAction;
  renderAction = other.renderAction;
  clickMode = other.clickMode;
}

void BaseItemRender::Start() {
  // The mode is read when the toggle changes, so a list bound after the start still works.
  auto* toggle = GetComponent<engine::Toggle>();
  if (!toggle) return;
  // The toggle keeps this listener, so it holds a Ref and tests it before use. Only switching on
  // selects; switching off is ignored.
  engine::Ref<BaseItemRender> self = this;
  toggle->onValueChanged.AddListener([self](bool on) {
    if (self && on && self->selects(ClickModeEnum::TOGGLE)) self->selectAction(*self, self->data);
  });
}

void BaseItemRender::OnPointerEnter(const engine::PointerEventData&) {
  if (overAction) overAction(*this, std::any(true));
}

void BaseItemRender::OnPointerExit(const engine::PointerEventData&) {
  if (overAction) overAction(*this, std::any(false));
}

void BaseItemRender::OnPointerDown(const engine::PointerEventData& pointer) {
  if (pointer.button != engine::PointerButton::Left || !selects(ClickModeEnum::PRESS)) return;
  // PRESS mode calls selectAction on both down and up. The flag changes before the call, so the
  // callback can tell the two apart.
  isPressing = true;
  selectAction(*this, data);
}

void BaseItemRender::OnPointerUp(const engine::PointerEventData& pointer) {
  if (pointer.button != engine::PointerButton::Left || !selects(ClickModeEnum::PRESS)) return;
  isPressing = false;
  selectAction(*this, data);
}

void BaseItemRender::OnPointerClick(const engine::PointerEventData& pointer) {
  if (pointer.button == engine::PointerButton::Left && selects(ClickModeEnum::CLICK)) selectAction(*this, data);
}
