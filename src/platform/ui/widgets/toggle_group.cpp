/*
 * Keeps the list of joined toggles and turns the others off when one goes on. Changes to members
 * go through Toggle::apply, which skips the group's refusal and does not notify the group again,
 * so no call loops back. Members are held as Refs that can go empty, hence the null checks on each
 * walk.
 */
#include "platform/ui/widgets/toggle_group.h"

#include <algorithm>

#include "platform/ui/widgets/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& ref : toggles_)
    if (Toggle* t = ref.get(); t && t->isOn()) on.push_back(t);
  return on;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) {
  // Listeners may change the membership: walk a copy.
  for (const Ref<Toggle>& ref : std::vector(toggles_))
    if (Toggle* t = ref.get(); t && t != &toggle) t->apply(false, sendCallback);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (const Ref<Toggle>& ref : std::vector(toggles_))
    if (Toggle* t = ref.get()) t->apply(false, sendCallback);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Dropping an earlier entry of the same toggle keeps it from being listed twice; empty Refs are
  // cleared in the same pass.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
  toggles_.emplace_back(&toggle);
  if (toggle.isOn())
    NotifyToggleOn(toggle);  // one that joins while on wins over the members already on
  else if (!allowSwitchOff && !AnyTogglesOn())
    toggle.apply(true, true);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &toggle; });
}

}  // namespace engine
