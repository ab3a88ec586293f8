/*
 * Keeps an on/off state, shows it through the graphic and lets the joined group have its say.
 * Clicks and setters go through set, which asks the group; the group itself calls apply, which
 * does not ask back. Membership follows `group` lazily, through joinGroup.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/ui/widgets/toggle_group.h"

namespace engine {

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  joinGroup();
  showGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = membership_.joined.get()) g->UnregisterToggle(*this);
  membership_.joined = {};
}

// A group given after enabling (by a template or by code) is joined here at the latest.
void Toggle::Update() {
  Selectable::Update();
  joinGroup();
}

void Toggle::joinGroup() {
  if (membership_.joined == group || !isActiveAndEnabled()) return;
  if (ToggleGroup* old = membership_.joined.get()) old->UnregisterToggle(*this);
  // Recorded before registering, as RegisterToggle may turn this toggle on and its listeners may
  // come back here through setIsOn.
  membership_.joined = group;
  if (ToggleGroup* g = group.get()) g->RegisterToggle(*this);
}

void Toggle::set(bool on, bool sendCallback) {
  // Joining can itself change isOn_, so it comes before the comparison.
  joinGroup();
  if (on == isOn_) return;
  ToggleGroup* g = membership_.joined.get();
  if (!on && g && !g->allowSwitchOff) return;
  apply(on, sendCallback);
  if (on && g) g->NotifyToggleOn(*this, sendCallback);
}

void Toggle::apply(bool on, bool sendCallback) {
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  if (sendCallback) onValueChanged.Invoke(on);
}

void Toggle::showGraphic() const {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::remapReferences(const CloneMap& copies) {
  Selectable::remapReferences(copies);
  copies.remap(graphic);
  copies.remap(group);
}

}  // namespace engine
