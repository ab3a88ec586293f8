#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff exactly one stays on: the one that is
// on cannot be turned off, and the first toggle to join a group with none on turns on.
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // A copy starts without members: toggles join it themselves.
  ToggleGroup(const ToggleGroup& other) : Cloneable(other), allowSwitchOff(other.allowSwitchOff) {}

  // The members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  // `toggle` was turned on: every other member turns off.
  void NotifyToggleOn(const Toggle& toggle, bool sendCallback = true);
  // Turns every member off, even without allowSwitchOff.
  void SetAllTogglesOff(bool sendCallback = true);

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(const Toggle& toggle);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
