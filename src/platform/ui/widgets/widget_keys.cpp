/*
 * Adds slider and drop-down keys to an action scope. Awake registers one handler per action, and
 * each returns true when it has dealt with the key and false when the key was not its business.
 * Confirm stores the opened drop-down in opened_, which the list handlers consult through
 * openDropdown, and Update clears it once the list has closed.
 */
#include "platform/ui/widgets/widget_keys.h"

#include "platform/input/action_scope.h"
#include "platform/input/focus_navigation.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace engine {

ActionScope* WidgetKeys::scope() const { return ActionScope::of(gameObject()); }

Dropdown* WidgetKeys::focusedDropdown() const {
  const ActionScope* s = scope();
  GameObject* go = s ? s->focused() : nullptr;
  return go ? go->GetComponent<Dropdown>() : nullptr;
}

// A list that has closed counts as not open at once, even before Update has cleared opened_.
Dropdown* WidgetKeys::openDropdown() const {
  Dropdown* d = opened_.get();
  return d && d->isExpanded() ? d : nullptr;
}

void WidgetKeys::Awake() {
  ActionScope* s = scope();
  if (!s) return;
  s->on(InputAction::FocusLeft, *this, [this] { return stepSlider(-1); });
  s->on(InputAction::FocusRight, *this, [this] { return stepSlider(1); });
  s->on(InputAction::FocusUp, *this, [this] { return moveInList(-1); });
  s->on(InputAction::FocusDown, *this, [this] { return moveInList(1); });
  s->on(InputAction::FocusPrevious, *this, [this] { return moveInList(-1); });
  s->on(InputAction::FocusNext, *this, [this] { return moveInList(1); });
  s->on(InputAction::Back, *this, [this] { return closeList(); });
  s->on(InputAction::Confirm, *this, [this] {
    Dropdown* d = openDropdown() ? nullptr : focusedDropdown();
    if (!d || !d->IsInteractable()) return false;  // a list's entry: the scope presses it
    d->Show();
    opened_ = d;
    // Starts the focus on the chosen entry, so the first Up or Down steps from there.
    if (GameObject* list = d->openList())
      for (Toggle* item : list->GetComponentsInChildren<Toggle>())
        if (item->isOn()) scope()->focus(&item->gameObject());
    return true;
  });
}

// A list closed by a choice (or a click elsewhere) hands the focus back to its drop-down.
void WidgetKeys::Update() {
  Dropdown* d = opened_.get();
  if (!d || d->isExpanded()) return;
  // Cleared first, so the focus is handed back once per closing and later focus moves are left
  // alone.
  opened_ = {};
  if (ActionScope* s = scope(); s && d->gameObject().activeInHierarchy()) s->focus(&d->gameObject());
}

bool WidgetKeys::stepSlider(float direction) const {
  if (openDropdown()) return true;  // sideways stays inside the open list
  const ActionScope* s = scope();
  GameObject* go = s ? s->focused() : nullptr;
  Slider* slider = go ? go->GetComponent<Slider>() : nullptr;
  if (!slider || !slider->IsInteractable()) return false;
  // A range of 0 to 50 moves by 5 for each key press.
  slider->setValue(slider->value() + direction * kSliderStep * (slider->maxValue - slider->minValue));
  return true;
}

bool WidgetKeys::moveInList(int step) const {
  Dropdown* d = openDropdown();
  if (!d) return false;
  std::vector<GameObject*> items;
  for (Toggle* item : d->openList()->GetComponentsInChildren<Toggle>()) items.push_back(&item->gameObject());
  // Only the toggles of the open list are candidates, which keeps the focus from leaving it.
  if (GameObject* next = stepFocus(items, scope()->focused(), step)) scope()->focus(next);
  return true;
}

bool WidgetKeys::closeList() {
  Dropdown* d = openDropdown();
  if (!d) return false;
  d->Hide();
  return true;  // Update hands the focus back
}

}  // namespace engine
