/*
 * Visits the rest site three times in each language: once to heal, once to upgrade a card, once
 * opened straight into the upgrade. Each visit opens the panel, presses its buttons by path and
 * closes it again, so no visit starts from the page another left. Time is advanced by hand between
 * presses, which is how the pictures catch an animation half way and then finished.
 */
#include "app/rest_site_tour.h"

#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "rewards/rest_module.h"
#include "run/top_info_module.h"
#include "screens/rest/card_intensify_view.h"
#include "screens/rest/rest_panel_view.h"

namespace app {

namespace {

constexpr int kLoadFrameLimit = 600;

// Null until the panel exists and is active in the hierarchy, which makes it the condition
// openRestSite waits on.
modules::rest::RestPanelView* restSite() {
  auto* panel = ModulesManager::rest ? ModulesManager::rest->getPanel() : nullptr;
  if (!panel || !panel->gameObject().activeInHierarchy()) return nullptr;
  return panel->gameObject().GetComponent<modules::rest::RestPanelView>();
}

// Throws when the panel is not up within the frame limit, so callers can use the reference
// unchecked. The args go to the panel with the show command; empty ones open the ordinary choice.
modules::rest::RestPanelView& openRestSite(engine::App& app, kestrel::basic::Args args = {}) {
  kestrel::ui::ShowViewCmd(ModuleEnum::Rest, std::move(args)).execute();
  for (int i = 0; i < kLoadFrameLimit && !restSite(); ++i) app.runFrame();
  if (!restSite()) throw std::runtime_error("the rest site did not come up");
  app.runFrames(3);
  return *restSite();
}

void closeRestSite(engine::App& app) {
  kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute();
  app.runFrames(3);
}

// Presses the element as Enter on it would.
void press(engine::App& app, engine::GameObject& view, std::string_view path) {
  // A path that finds nothing presses nothing, but the frames still run.
  if (engine::GameObject* target = view.Find(path)) engine::EventSystem::current().pressWithoutPointer(*target);
  app.runFrames(2);
}

}  // namespace

void shootRestSite(engine::App& app, const TourShot& shot) {
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    // Every language starts from the same 41 of 80, whatever the previous pass healed, and the
    // heal has room to show.
    ModulesManager::topInfo->logic->updateHP(41, 80);
    engine::GameObject& site = openRestSite(app).gameObject();
    shootBothSizes(shot, "rest_site" + suffix);
    press(app, site, "btn_hp");
    app.advanceSeconds(0.6);
    // Taken at one size only, because the bar would have moved on by the time a second size was
    // drawn.
    shot("rest_heal_rising" + suffix + "_1920x1080", 1920, 1080);
    app.advanceSeconds(1);
    shootBothSizes(shot, "rest_heal" + suffix);
    closeRestSite(app);

    modules::rest::RestPanelView& upgrade = openRestSite(app);
    press(app, upgrade.gameObject(), "btn_card");
    shootBothSizes(shot, "rest_upgrade_list" + suffix);
    modules::battle::MyCardSelComponent& dialog = upgrade.intensifyView().myCardSelView();
    // With no card to list there is nothing to pick, so the preview and tempering pictures are
    // skipped. Otherwise the order is fixed: pick, confirm in the dialog, then confirm on the
    // effect page.
    if (!dialog.listed().empty()) {
      dialog.pick(*dialog.listed().front());
      app.runFrames(2);
      shootBothSizes(shot, "rest_upgrade_preview" + suffix);
      dialog.confirm();
      app.runFrames(2);
      shootBothSizes(shot, "rest_temper" + suffix);
      press(app, upgrade.gameObject(), "IntensifyView/EffectView/btn_confirm");
      app.advanceSeconds(1.2);
      shot("rest_tempering" + suffix + "_1920x1080", 1920, 1080);
      app.advanceSeconds(1);
      shootBothSizes(shot, "rest_tempered" + suffix);
    }
    closeRestSite(app);

    openRestSite(app, {std::string(modules::rest::RestLogic::kIntensify)});
    shootBothSizes(shot, "rest_intensify" + suffix);
    closeRestSite(app);
  });
}

}  // namespace app
