/*
 * Puts the fight's dialogs and banners up one after another over a running fight and passes a
 * picture of each to the tour's callback. For each language a host object is made under the
 * interface root, the dialogs are built below it, and destroying the host ends that round. The
 * cards shown come from the current run's deck. The run's personality is overwritten for the
 * run-end pictures and put back once the last language is done.
 */
#include "app/battle_dialogs_tour.h"

#include <string>
#include <utility>

#include "app/tour_fight.h"
#include "battle/battle_module.h"
#include "battle/model/card_inst_vo.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/top_info_module.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/battle/card_draw_view.h"
#include "screens/battle/standard_card_sel_component.h"
#include "screens/battle/turn_tip_ui.h"

namespace app {

namespace {

using modules::battle::CardList;

// The run's deck as fight cards, twice over, so that the grid scrolls.
CardList deckCards() {
  // Ids without a row in the card table are skipped. A deck of 10 known cards gives 20 entries,
  // the second ten created anew rather than shared with the first.
  CardList cards;
  for (int round = 0; round < 2; ++round)
    for (const std::int32_t id : ModulesManager::topInfo->model->myCards)
      if (const auto found = BaseData::CardBaseMap.find(id); found != BaseData::CardBaseMap.end())
        cards.push_back(modules::battle::CardInstVo::create(found->second));
  return cards;
}

// Anchors at both corners with no extra size make the host fill its parent, so it follows when the
// pictures change the resolution.
engine::GameObject& stretchedHost(engine::GameObject& parent) {
  auto* host = engine::GameObject::create("tourDialogs", &parent, engine::GameObject::Kind::Interface);
  host->rectTransform()->anchorMin = {0, 0};
  host->rectTransform()->anchorMax = {1, 1};
  host->rectTransform()->sizeDelta = {0, 0};
  return *host;
}

}  // namespace

void shootBattleDialogs(engine::App& app, std::int32_t group, const TourShot& shot) {
  using modules::battle::TurnTipUI;
  const auto personality = ModulesManager::topInfo->model->personality;
  forEachLanguageOverAFight(app, group, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    app.advanceSeconds(2.3);
    engine::GameObject& host = stretchedHost(*engine::Stage::current().Find("gameroot/uiroot"));
    engine::PackResolver resolver = ModulesManager::uiResolver();

    auto& piles = modules::battle::CardDrawView::create(host);
    piles.ShowWithData(deckCards(), modules::battle::CardDrawView::kDrawPile);
    app.runFrames(3);
    shootBothSizes(shot, "dialog_pile_viewer" + suffix);
    piles.hide();

    auto* choice = engine::instantiateTemplate(modules::battle::StandardCardSelComponent::kTemplate, resolver, &host)
                       ->GetComponent<modules::battle::StandardCardSelComponent>();
    // Kept in a local because the card toggled below must be one of those shown; another
    // deckCards() call would create other cards. The second entry exists even for a deck of one
    // known card, since the deck is doubled.
    const CardList offered = deckCards();
    choice->onSelConfirm = [](const CardList&) {};
    choice->Show(offered, 2);
    choice->toggle(offered.at(1));
    app.runFrames(3);
    shootBothSizes(shot, "dialog_pile_choice" + suffix);
    choice->hide();

    auto* banner = engine::instantiateTemplate("turnTip", resolver, &host)->GetComponent<TurnTipUI>();
    for (const auto& [state, name] : {std::pair{TurnTipUI::StateEnum::BATTLE_START, "banner_battle_start"},
                                      std::pair{TurnTipUI::StateEnum::MY_START, "banner_my_turn"},
                                      std::pair{TurnTipUI::StateEnum::ENEMY_START, "banner_enemy_turn"}}) {
      banner->PlayWithState(state);
      app.advanceSeconds(0.6);
      shootBothSizes(shot, name + suffix);
    }
    app.advanceSeconds(2);

    auto& runEnd = modules::battle::BattleFailedView::create(host);
    // Fixed values, so the picture does not depend on how the run went; they are set before Show
    // so that they are in place when the screen comes up.
    ModulesManager::topInfo->model->personality = {24, -61, 0};
    runEnd.Show(kestrel::basic::Args{false});
    app.runFrames(3);
    shootBothSizes(shot, "run_end_lost" + suffix);
    ModulesManager::topInfo->model->personality = {65, 12, -8};
    runEnd.Show(kestrel::basic::Args{true});
    app.runFrames(3);
    shootBothSizes(shot, "run_end_won" + suffix);
    engine::Destroy(&host);
  });
  ModulesManager::topInfo->model->personality = personality;
}

}  // namespace app
