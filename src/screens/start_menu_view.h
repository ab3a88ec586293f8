#pragma once
// The start menu's buttons: start or continue a run, clear the stored run, settings, the
// collection, quit, and the players' page.
#include <functional>
#include <string_view>

#include "frame/ui/base_view.h"
#include "run/start_menu_module.h"

namespace modules::startmenu {

class StartMenuView : public kestrel::ui::basic::BaseView<StartMenuModule, StartMenuPanel> {
 public:
  static constexpr const char* kPlayersPage = "https://cloudpeak.example/players";

  // Opens a web page in the system browser; tests put their own here.
  std::function<void(const char* address)> openWebPage = openInBrowser;

  // Connects the buttons; a button missing from the screen fails naming its path.
  void bindButtons();
  // Shows the view with the buttons that fit whether a run exists.
  void Show(const kestrel::basic::Args& args) override;
  // Start when no run exists; Continue and Clear when one does.
  void refreshButtons();

 private:
  static void openInBrowser(const char* address);

  engine::Button& button(std::string_view path) const;
  void onStartOrContinue();
  // Asks, titled with the Clear button's own text; on yes clears every module's stored run.
  void onClear();
};

}  // namespace modules::startmenu
