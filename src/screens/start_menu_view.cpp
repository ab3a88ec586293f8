/*
 * Binds the start menu's buttons and shows those that fit the stored run. Show and a confirmed
 * clear both end in refreshButtons, which reads the passport state afresh, so the view keeps no
 * copy of whether a run exists. Missing buttons and a missing notice throw with their names
 * instead of being passed over.
 */
#include "screens/start_menu_view.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "platform/app.h"
#include "platform/log.h"
#include "run/passport_module.h"

namespace modules::startmenu {

namespace {
// The answer comes after onClear has returned, so the view is held by a Ref. A yes clears the
// stored models even if the view is gone; only the button refresh needs the view.
void clearAnswered(engine::Ref<StartMenuView> view, bool yes) {
  if (!yes) return;
  ModulesManager::cleaModel();
  if (view) view->refreshButtons();
}
}  // namespace

void StartMenuView::openInBrowser(const char* address) {
  // SDL_OpenURL returns 0 on success. A failure is only logged, and the menu goes on working.
  if (SDL_OpenURL(address) != 0)
    engine::Log::error(std::string("could not open ") + address + " in the browser: " + SDL_GetError());
}

engine::Button& StartMenuView::button(Child path) const {
  engine::Button* found = getUIButton(path.path());
  if (!found)
    throw std::runtime_error("start menu '" + gameObject().name + "' has no button '" + std::string(path.path()) + "'");
  return *found;
}

void StartMenuView::bindButtons() {
  // Start and Continue share one handler; refreshButtons shows exactly one of the two, depending
  // on the run.
  button("buttons/btnStart").onClick.AddListener([this] { onStartOrContinue(); });
  button("buttons/btnContinue").onClick.AddListener([this] { onStartOrContinue(); });
  button("buttons/btnClear").onClick.AddListener([this] { onClear(); });
  button("buttons/btnSet").onClick.AddListener([] { kestrel::ui::ShowViewCmd(ModuleEnum::Setting).execute(); });
  button("buttons/btnInfo").onClick.AddListener([] { kestrel::ui::ShowViewCmd(ModuleEnum::Baolu).execute(); });
  button("buttons/btnExit").onClick.AddListener([] { engine::App::current().quit(); });
  // Reads openWebPage at the click, so a function assigned after bindButtons is still the one
  // called.
  button("btnGroup").onClick.AddListener([this] { openWebPage(kPlayersPage); });
}

void StartMenuView::Show(const kestrel::basic::Args& args) {
  BaseView::Show(args);
  refreshButtons();
}

void StartMenuView::refreshButtons() {
  passport::PassportLogic& progress = *ModulesManager::passport->logic;
  // Must come before hasRole, whose answer picks the buttons: a damaged run still in place could
  // otherwise be offered for Continue.
  progress.setAsideDamagedRun();
  const bool runExists = passport::PassportModel::hasRole();
  button("buttons/btnStart").gameObject().SetActive(!runExists);
  button("buttons/btnContinue").gameObject().SetActive(runExists);
  button("buttons/btnClear").gameObject().SetActive(runExists);
  engine::GameObject* notice = Child(kRunSetAsideNotice).findIn(gameObject());
  if (!notice)
    throw std::runtime_error("start menu '" + gameObject().name + "' has no text '" + kRunSetAsideNotice + "'");
  notice->SetActive(progress.runSetAside());
}

void StartMenuView::onStartOrContinue() { module()->logic->StartGame(); }

void StartMenuView::onClear() {
  // The title falls back to an empty text when the button has no label.
  const engine::Text* label = getUIText(Child("buttons/btnClear").path(), true);
  tipmanager::ShowAlertCmd(label ? label->text : std::string(), std::string(),
                           [view = engine::Ref<StartMenuView>(this)](bool yes) { clearAnswered(view, yes); })
      .execute();
}

}  // namespace modules::startmenu
