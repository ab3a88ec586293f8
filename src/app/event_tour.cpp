#include "app/event_tour.h"

#include <string>
#include <tuple>

#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "rewards/adventure_module.h"
#include "run/top_info_module.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/event/adventure_view.h"

namespace app {

namespace {

// The content's dialogues: a page whose first option costs 31 spirit stones, the fox queen's story
// (narration, her words, then the hero's talk bubble), and the pages that remove and change a card.
constexpr std::int32_t kPaidPage = 131, kFoxStory = 170, kRemovalPage = 121, kChangePage = 142;
constexpr std::size_t kRemovalOption = 2, kChangeOption = 0;
constexpr int kPanelFrameLimit = 300;
constexpr double kChapterTitleSeconds = 6;

modules::adventure::AdventureLogic& logic() { return *ModulesManager::adventure->logic; }

modules::adventure::AdventureView* openEvent(engine::App& app, std::int32_t dialogue) {
  kestrel::ui::ShowViewCmd(ModuleEnum::Adventure, kestrel::basic::Args{dialogue}).execute();
  for (int i = 0; i < kPanelFrameLimit && !ModulesManager::adventure->getPanel(); ++i) app.runFrame();
  app.runFrames(5);
  auto* panel = ModulesManager::adventure->getPanel();
  return panel ? panel->gameObject().GetComponent<modules::adventure::AdventureView>() : nullptr;
}

void closeEvent(engine::App& app) {
  kestrel::ui::HideViewCmd(ModuleEnum::Adventure).execute();
  app.runFrames(3);
}

// Opens the deck dialog by the page's option and picks its first card.
void pickFirstCard(engine::App& app, modules::adventure::AdventureView& view, std::size_t option) {
  logic().clickOption(option);
  app.runFrames(3);
  modules::battle::MyCardSelComponent& picker = view.cardPicker();
  if (!picker.listed().empty()) picker.pick(*picker.listed().front());
  app.runFrames(3);
}

}  // namespace

void shootEventScreens(engine::App& app, const TourShot& shot, const std::function<void()>& beginRun) {
  beginRun();
  app.advanceSeconds(kChapterTitleSeconds);  // the new run's chapter title has gone
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    auto& run = *ModulesManager::topInfo;
    run.logic->lostMoney(run.model->money);
    if (openEvent(app, kPaidPage)) shootBothSizes(shot, "event_page_closed_option" + suffix);
    closeEvent(app);

    if (openEvent(app, kFoxStory)) {
      for (int line = 0; line < 2; ++line) {
        logic().clickOption(modules::adventure::AdventureView::kTalkBubble);
        app.runFrames(3);
      }
      shootBothSizes(shot, "story_speakers_bubble" + suffix);
    }
    closeEvent(app);

    for (const auto& [page, option, name] : {std::tuple{kRemovalPage, kRemovalOption, "event_deck_remove"},
                                             std::tuple{kChangePage, kChangeOption, "event_deck_change"}}) {
      if (auto* view = openEvent(app, page)) {
        pickFirstCard(app, *view, option);
        shootBothSizes(shot, name + suffix);
      }
      closeEvent(app);
    }
  });
}

}  // namespace app
