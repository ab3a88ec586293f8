/*
 * Photographs role creation in three passes, one per language. A pass sets the language, opens the
 * view, picks traits and a locked role, hands both sizes to the shot callback and closes the view
 * again, so that the next pass can open it afresh. After the last pass the language goes back to
 * 0.
 */
#include "app/createrole_tour.h"

#include <string>
#include <utility>

#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "screens/createrole/createrole_view.h"

namespace app {

namespace {
constexpr int kFrameLimit = 600;

// Runs frames until the view reports itself shown, 600 at most. The result is null when it has not
// come up by then, and the caller stops on that.
modules::createrole::CreateroleView* openRoleCreation(engine::App& app) {
  kestrel::ui::ShowViewCmd(ModuleEnum::Createrole).execute();
  for (int i = 0; i < kFrameLimit && !modules::createrole::CreateroleView::shown(); ++i) app.runFrame();
  return modules::createrole::CreateroleView::shown();
}

// The first role that is still locked, or none.
int lockedRole() {
  for (int id = 1; id <= modules::createrole::CreateroleView::kRoles; ++id)
    if (ModulesManager::passport->logic->isLockedJob(id)) return id;
  // IDs start at 1, which leaves 0 free to mean that no role is locked.
  return 0;
}
}  // namespace

void shootRoleCreation(engine::App& app, EngineSetup& engine, const TourShot& shot) {
  for (const auto& [lanID, lan] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    // Languages 1 and 2 are waited for until currentLanAb is set, again within the frame limit;
    // language 0 goes on at once.
    for (int i = 0; i < kFrameLimit && lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
    modules::createrole::CreateroleView* view = openRoleCreation(app);
    if (!view) return;
    for (int slot : {0, 4, 8}) engine.input.pressWithoutPointer(view->traitSlot(slot));
    if (const int locked = lockedRole()) engine.input.pressWithoutPointer(view->roleButton(locked));
    app.advanceSeconds(0.4);
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}})
      shot(std::string("createrole_") + lan + "_" + std::to_string(w) + "x" + std::to_string(h), w, h);
    engine.render.display().resize(1920, 1080);
    kestrel::ui::HideViewCmd(ModuleEnum::Createrole).execute();
    // The next pass ends its wait as soon as shown() returns a view, so the closing one gets two
    // seconds to go first.
    app.advanceSeconds(2);
  }
  ModulesManager::setting->logic->changeOrLoadLanID(0);
}

}  // namespace app
