#include "app/battle_dialogs_tour.h"

#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/model/card_inst_vo.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/setting_module.h"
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
  CardList cards;
  for (int round = 0; round < 2; ++round)
    for (const std::int32_t id : ModulesManager::topInfo->model->myCards)
      if (const auto found = BaseData::CardBaseMap.find(id); found != BaseData::CardBaseMap.end())
        cards.push_back(modules::battle::CardInstVo::create(found->second));
  return cards;
}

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
  auto both = [&](const std::string& name) {
    shot(name + "_1920x1080", 1920, 1080);
    shot(name + "_1280x720", 1280, 720);
  };
  const auto personality = ModulesManager::topInfo->model->personality;
  for (const auto& [lanID, language] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    for (int i = 0; i < 600 && lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
    const std::string suffix = std::string("_") + language;
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             group);
    app.advanceSeconds(2.5);
    engine::GameObject& host = stretchedHost(*engine::Stage::current().Find("gameroot/uiroot"));
    engine::PackResolver resolver = ModulesManager::uiResolver();

    auto& piles = modules::battle::CardDrawView::create(host);
    piles.ShowWithData(deckCards(), modules::battle::CardDrawView::kDrawPile);
    app.runFrames(3);
    both("dialog_pile_viewer" + suffix);
    piles.hide();

    auto* choice = engine::instantiateTemplate(modules::battle::StandardCardSelComponent::kTemplate, resolver, &host)
                       ->GetComponent<modules::battle::StandardCardSelComponent>();
    const CardList offered = deckCards();
    choice->onSelConfirm = [](const CardList&) {};
    choice->Show(offered, 2);
    choice->toggle(offered.at(1));
    app.runFrames(3);
    both("dialog_pile_choice" + suffix);
    choice->hide();

    auto* banner = engine::instantiateTemplate("turnTip", resolver, &host)->GetComponent<TurnTipUI>();
    for (const auto& [state, name] : {std::pair{TurnTipUI::StateEnum::BATTLE_START, "banner_battle_start"},
                                      std::pair{TurnTipUI::StateEnum::MY_START, "banner_my_turn"},
                                      std::pair{TurnTipUI::StateEnum::ENEMY_START, "banner_enemy_turn"}}) {
      banner->PlayWithState(state);
      app.advanceSeconds(0.6);
      both(name + suffix);
    }
    app.advanceSeconds(2);

    auto& runEnd = modules::battle::BattleFailedView::create(host);
    ModulesManager::topInfo->model->personality = {24, -61, 0};
    runEnd.Show(kestrel::basic::Args{false});
    app.runFrames(3);
    both("run_end_lost" + suffix);
    ModulesManager::topInfo->model->personality = {65, 12, -8};
    runEnd.Show(kestrel::basic::Args{true});
    app.runFrames(3);
    both("run_end_won" + suffix);
    engine::Destroy(&host);
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::ExitBattle,
                                                                      kestrel::basic::Args{});
    app.advanceSeconds(1);
  }
  ModulesManager::topInfo->model->personality = personality;
  ModulesManager::setting->logic->changeOrLoadLanID(0);
}

}  // namespace app
