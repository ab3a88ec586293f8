#pragma once
// The keys of sliders and drop-downs inside an action scope (put it on the scope's object): Left
// and Right move a focused slider by a tenth of its range; Confirm opens a focused drop-down with
// its chosen entry focused, Up / Down / Tab then go round the open list only, Confirm chooses the
// focused entry and Back closes the list, the focus going back to the drop-down either way.
// Buttons need nothing: the scope presses them itself.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

class ActionScope;
class Dropdown;

class WidgetKeys : public Cloneable<WidgetKeys> {
 public:
  static constexpr float kSliderStep = 0.1f;  // of the slider's range

  WidgetKeys() = default;
  // Its handlers belong to the scope it registered on; a copy registers its own.
  WidgetKeys(const WidgetKeys& other) : Cloneable(other) {}

 protected:
  // Registered as the screen is built, so a key of its first frame finds them.
  void Awake() override;
  void Update() override;

 private:
  ActionScope* scope() const;
  Dropdown* focusedDropdown() const;
  Dropdown* openDropdown() const;
  bool stepSlider(float direction) const;
  bool moveInList(int step) const;
  bool closeList();

  Ref<Dropdown> opened_;  // the drop-down whose list the keys opened or go round
};

}  // namespace engine
