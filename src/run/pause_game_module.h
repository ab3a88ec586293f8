#pragma once
// The pause menu of a run: back to the game, the settings, a restart that removes the stored run,
// and leaving for the start menu with the run kept.
#include <string>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/view_made_panel.h"

namespace modules::pausegame {

class PauseGameModule;
// The module's screen root; the screens make its view.
class PauseGamePanel : public kestrel::ui::basic::ViewMadePanel<PauseGameModule, PauseGamePanel> {};

class PauseGameModel {};

class PauseGameLogic : public kestrel::ui::basic::BaseService {
 public:
  // Closes the pause menu.
  void close();
  // Shows the settings in place of the pause menu.
  void openSettings();
  // Asks, titled by the restart button's text; yes removes the run, stored and in memory (the
  // progress across runs and the settings stay), and shows the start menu.
  void askRestart(const std::string& title);
  // Asks, titled by the exit button's text; yes goes back to the start menu, keeping the stored run:
  // Continue takes it up from its last finished node.
  void askExit(const std::string& title);
};

class PauseGameModule : public kestrel::ui::basic::ModelServiceModule<PauseGameModel, PauseGameLogic> {
 public:
  void init() override;
};

}  // namespace modules::pausegame
