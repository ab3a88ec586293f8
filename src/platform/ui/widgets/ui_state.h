#pragma once
// One named state of an interface object: in it `showItems` show, `hideItems` hide and `moveItems`
// go to their `movePos`. An object carries one UIState per state and ChangeToState switches them
// together: the one whose name is called applies itself, the others only note the name.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

class UIState : public Cloneable<UIState> {
 public:
  std::string lastState;
  std::string stateName = "state1";
  std::vector<Ref<GameObject>> showItems;
  std::vector<Ref<GameObject>> hideItems;
  std::vector<Ref<GameObject>> moveItems;
  std::vector<Vector2> movePos;  // anchored positions, one per moved object
  bool ignorSameState = false;

  // Hands the name to every UIState of this object. With revert the named state is turned off
  // instead (SetBoolState(false)).
  void ChangeToState(const std::string& name, bool revert = false);
  // Only notes the name as the last state in every UIState of this object.
  void SetLastState(const std::string& name);
  // On: the shown items show and the hidden ones hide; off: the reverse.
  void SetBoolState(bool on);

  void remapReferences(const CloneMap& copies) override;

 private:
  void receive(const std::string& name, bool revert);
};

}  // namespace engine
