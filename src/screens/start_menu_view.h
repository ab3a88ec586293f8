#pragma once
// The start menu's buttons: start or continue a run, clear the stored run, settings, the
// collection, quit, and the players' page.
#include <functional>
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "run/start_menu_module.h"

namespace modules::startmenu {

// Every child the view binds, from the panel's root.
inline constexpr std::string_view kStartMenuPaths[] = {"buttons/btnStart", "buttons/btnContinue", "buttons/btnClear",
                                                       "buttons/btnSet",   "buttons/btnInfo",     "buttons/btnExit",
                                                       "btnGroup",         "txt_run_set_aside"};
inline constexpr kestrel::ui::basic::ModuleEntry kStartMenuEntry = kestrel::ui::basic::moduleEntry<StartMenuModule>();
inline constexpr kestrel::ui::ViewChildren kStartMenuChildren{"StartMenuView", kStartMenuEntry.pack,
                                                              kStartMenuEntry.prefab, "", kStartMenuPaths};

class StartMenuView : public kestrel::ui::basic::BaseView<StartMenuModule, StartMenuPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kStartMenuChildren>;
  static constexpr const char* kPlayersPage = "https://cloudpeak.example/players";
  // The line that says a stored run could not be read and was set aside.
  static constexpr const char* kRunSetAsideNotice = "txt_run_set_aside";

  // Opens a web page in the system browser; tests put their own here.
  std::function<void(const char* address)> openWebPage = openInBrowser;

  // Connects the buttons; a button missing from the screen fails naming its path.
  void bindButtons();
  // Shows the view with the buttons that fit whether a run exists.
  void Show(const kestrel::basic::Args& args) override;
  // Sets a stored run that cannot be continued aside first; then Start when no run exists,
  // Continue and Clear when one does, and the notice while a run was set aside.
  void refreshButtons();

 private:
  static void openInBrowser(const char* address);

  engine::Button& button(Child path) const;
  void onStartOrContinue();
  // Asks, titled with the Clear button's own text; on yes clears every module's stored run.
  void onClear();
};

}  // namespace modules::startmenu
