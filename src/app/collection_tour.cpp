/*
 * Opens the collection book in each tour language and pictures it by pressing its own tabs and
 * cards, found by their paths below the book's panel. The book is hidden at the end of each round,
 * so the next language shows it again.
 */
#include "app/collection_tour.h"

#include <stdexcept>
#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "rewards/baolu_module.h"

namespace app {

namespace {

constexpr int kLoadFrameLimit = 600;
// In tab order: the index picks both the tab pressed and the picture's name, so tab1 gives
// "collection_magicWeaponView".
constexpr const char* kViews[] = {"cardView", "magicWeaponView", "drugView"};

// Null until the module has a panel and that panel is active, which makes it the test for the book
// being up.
engine::GameObject* book() {
  auto* panel = ModulesManager::baolu ? ModulesManager::baolu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

// A path that is not found presses nothing, and the tour goes on.
void press(engine::App& app, engine::GameObject& root, const std::string& path) {
  if (engine::GameObject* target = root.Find(path)) engine::EventSystem::current().pressWithoutPointer(*target);
  app.runFrames(2);
}

}  // namespace

void shootCollection(engine::App& app, const TourShot& shot) {
  // The book is opened from the start menu, where the run's top bar is not shown.
  kestrel::ui::HideViewCmd(ModuleEnum::TopInfo).execute();
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    kestrel::ui::ShowViewCmd(ModuleEnum::Baolu).execute();
    for (int i = 0; i < kLoadFrameLimit && !book(); ++i) app.runFrame();
    if (!book()) throw std::runtime_error("the collection book did not come up");
    app.runFrames(3);
    for (int view = 0; view < 3; ++view) {
      press(app, *book(), "mainTabGroup/tab" + std::to_string(view));
      shootBothSizes(shot, std::string("collection_") + kViews[view] + suffix);
    }
    // The loop ends on the third view, so the card tab is pressed again before its cards.
    press(app, *book(), "mainTabGroup/tab0");
    press(app, *book(), "cardView/Scroll View/Viewport/Content/card0");
    press(app, *book(), "cardView/detail/togLevel");
    shootBothSizes(shot, "collection_card_upgraded" + suffix);
    press(app, *book(), "cardView/Scroll View/Viewport/Content/card5");
    shot("collection_card_locked" + suffix + "_1920x1080", 1920, 1080);
    kestrel::ui::HideViewCmd(ModuleEnum::Baolu).execute();
    app.runFrames(3);
  });
}

}  // namespace app
