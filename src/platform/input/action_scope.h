#pragma once
// A screen or dialog that takes input actions. Only the topmost scope, the one enabled last, gets
// them: a dialog shown over a screen takes every action while it is open, and the screen has them
// back once it closes. A scope keeps its own focus among the focusable objects under it.
//
// An action first goes to the handlers components registered on the scope, newest first, until one
// says it took it; what none takes gets the scope's own behaviour: the focus actions move the focus,
// Confirm presses the focused object as the pointer would. Handlers live with their owners: they run
// only while the owner is active and enabled, and go when it is destroyed.
#include <functional>
#include <vector>

#include "platform/input/input_action.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

class ActionScope : public Cloneable<ActionScope> {
 public:
  // Returns true when it took the action.
  using Handler = std::function<bool()>;

  // The scope that takes actions now, or null when none is open.
  static ActionScope* topmost();
  // The nearest scope at `go` or above it, or null.
  static ActionScope* of(const GameObject& go);
  // Hands the action to the topmost scope; false when none is open or nothing came of it.
  static bool perform(InputAction action);

  void on(InputAction action, Component& owner, Handler handler);
  bool take(InputAction action);

  // The focusable objects under `root`, a tree outside this scope that stands over its screen (a bar
  // drawn over every screen), join this scope's focus while both live.
  void addGuest(GameObject& root);

  // The focused object while it is still focusable, else null.
  GameObject* focused() const;
  // Focuses an object of this scope, or nothing (null).
  void focus(GameObject* go);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    InputAction action;
    Ref<Component> owner;
    Handler handler;
  };
  bool moveFocus(InputAction action);
  bool pressFocused();

  // What the scope learnt while open; a copy starts with none of it.
  struct Live {
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) = delete;

    std::vector<Entry> handlers;
    std::vector<Ref<GameObject>> guests;
    Ref<GameObject> focus;
  };
  Live live_;
};

}  // namespace engine
