/*
 * Connects the pause menu's buttons and keys to the module's logic. setUp() looks each button up
 * through button(), which throws on a missing one, so a broken screen fails during set-up and not
 * at a click. The two confirmed actions read their button's label at the moment of the press, so
 * the title follows the text shown then.
 */
#include "screens/menus/pause_game_view.h"

#include <stdexcept>
#include <string>

#include "platform/input/action_scope.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace modules::menus {

engine::Button& PauseGameView::button(Child path) const {
  engine::Button* found = getUIButton(path.path());
  if (!found)
    throw std::runtime_error("pause menu '" + gameObject().name + "' has no button '" + std::string(path.path()) + "'");
  return *found;
}

std::string PauseGameView::label(Child path) const {
  // A button without a text gives an empty title and no error.
  const engine::Text* text = button(path).gameObject().GetComponentInChildren<engine::Text>();
  return text ? text->text : std::string();
}

void PauseGameView::setUp() {
  // The buttons go with this view, so their calls may reach the service through it.
  const auto close = [this] { module()->logic->close(); };
  button("btn_close").onClick.AddListener(close);
  button("buttons/btn_set").onClick.AddListener([this] { module()->logic->openSettings(); });
  button("buttons/btn_exit").onClick.AddListener([this] { module()->logic->askExit(label("buttons/btn_exit")); });
  button("buttons/btn_restart").onClick.AddListener(
      [this] { module()->logic->askRestart(label("buttons/btn_restart")); });
  // Without a scope the menu works by its buttons alone.
  if (engine::ActionScope* scope = engine::ActionScope::of(gameObject()))
    for (const auto action : {engine::InputAction::Back, engine::InputAction::Pause})
      scope->on(action, *this, [close] {
        close();
        return true;
      });
}

}  // namespace modules::menus
