#pragma once
// The pause menu: back to the game, the settings, leaving for the start menu and a restart, the
// last two behind a confirmation titled by their button. Back and P close it like "btn_close".
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "run/pause_game_module.h"

namespace modules::menus {

inline constexpr std::string_view kPauseGamePaths[] = {"btn_close", "buttons/btn_set", "buttons/btn_exit",
                                                       "buttons/btn_restart"};
inline constexpr kestrel::ui::basic::ModuleEntry kPauseGameEntry =
    kestrel::ui::basic::moduleEntry<pausegame::PauseGameModule>();
inline constexpr kestrel::ui::ViewChildren kPauseGameChildren{"PauseGameView", kPauseGameEntry.pack,
                                                              kPauseGameEntry.prefab, "", kPauseGamePaths};

class PauseGameView : public kestrel::ui::basic::BaseView<pausegame::PauseGameModule, pausegame::PauseGamePanel> {
 public:
  using Child = kestrel::ui::ViewChild<kPauseGameChildren>;

  // Connects the buttons; a button missing from the screen fails naming its path.
  void setUp();

 private:
  engine::Button& button(Child path) const;
  // The button's label in the language shown, the title of its confirmation.
  std::string label(Child path) const;
};

}  // namespace modules::menus
