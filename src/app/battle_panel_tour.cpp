#include "app/battle_panel_tour.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/setting_module.h"

namespace app {

namespace {

using modules::battle::BattleTurnState;

constexpr int kFrameLimit = 1200;

const modules::battle::BattleModel& fight() { return *ModulesManager::battle->model; }

void runUntil(engine::App& app, const std::function<bool()>& done) {
  for (int i = 0; i < kFrameLimit && !done(); ++i) app.runFrame();
}

}  // namespace

void shootBattlePanel(engine::App& app, std::int32_t group, const TourShot& shot) {
  auto both = [&](const std::string& name) {
    shot(name + "_1920x1080", 1920, 1080);
    shot(name + "_1280x720", 1280, 720);
  };
  auto& events = kestrel::basic::EventDispatcher::globalDispatcher();
  for (const auto& [lanID, language] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    for (int i = 0; i < kFrameLimit && lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
    const std::string suffix = std::string("_") + language;
    bool started = false;
    const auto hearStart = kestrel::basic::Listener::bind(
        &started, "tour fight start", std::function([&started](kestrel::basic::EventData&) { started = true; }));
    events.AddEventListener(modules::battle::BattleEvent::BattleStart, hearStart);
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             group);
    runUntil(app, [&started] { return started; });
    events.RemoveEventListener(modules::battle::BattleEvent::BattleStart, hearStart);
    app.advanceSeconds(0.8);  // the banner at its fullest
    both("fight_start" + suffix);

    runUntil(app, [] { return fight().battleTurnState == BattleTurnState::MY_TURN && !fight().myCurrentCardList.empty(); });
    app.advanceSeconds(3.5);  // the cards have flown in and the turn's banner has gone
    both("fight_my_turn" + suffix);

    ModulesManager::battle->logic->finishTurn();
    runUntil(app, [] { return fight().battleTurnState == BattleTurnState::ENEMY_TURN; });
    app.advanceSeconds(0.8);
    both("fight_enemy_turn" + suffix);

    events.DispatchEvent(modules::battle::BattleEvent::ExitBattle, kestrel::basic::Args{});
    app.advanceSeconds(1);
  }
  ModulesManager::setting->logic->changeOrLoadLanID(0);
}

}  // namespace app
