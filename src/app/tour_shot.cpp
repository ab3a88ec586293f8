/*
 * Walks the tour languages through the setting module and takes each state at two sizes through
 * the caller's TourShot, which does the actual writing.
 */
#include "app/tour_shot.h"

#include "frame/modules_manager.h"
#include "run/setting_module.h"

namespace app {

namespace {
constexpr int kPackFrameLimit = 1200;
}  // namespace

void switchTourLanguage(engine::App& app, const TourLanguage& language) {
  ModulesManager::setting->logic->changeOrLoadLanID(language.lanID);
  // Id 0 waits for no pack; the others step frames until currentLanAb is set, for at most 1200
  // frames.
  for (int i = 0; i < kPackFrameLimit && language.lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
}

void forEachTourLanguage(engine::App& app, const std::function<void(const TourLanguage& language)>& shoot) {
  for (const TourLanguage& language : kTourLanguages) {
    switchTourLanguage(app, language);
    shoot(language);
  }
  // Goes back by id alone, without stepping frames.
  ModulesManager::setting->logic->changeOrLoadLanID(0);
}

void shootBothSizes(const TourShot& shot, const std::string& name) {
  shot(name + "_1920x1080", 1920, 1080);
  shot(name + "_1280x720", 1280, 720);
}

}  // namespace app
