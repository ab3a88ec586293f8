/*
 * Takes three pictures of a fresh fight in each language: at its start, in the hero's turn and,
 * after that turn is ended through the battle logic, in the monsters' turn. Frames are stepped
 * until the fight's model reports the wanted state, then some seconds pass for the animations.
 */
#include "app/battle_panel_tour.h"

#include <functional>
#include <string>

#include "app/tour_fight.h"
#include "battle/battle_module.h"
#include "frame/modules_manager.h"

namespace app {

namespace {

using modules::battle::BattleTurnState;

constexpr int kFrameLimit = 1200;

const modules::battle::BattleModel& fight() { return *ModulesManager::battle->model; }

// Stops waiting after kFrameLimit frames without an error; the caller goes on in whatever state
// the fight has reached.
void runUntil(engine::App& app, const std::function<bool()>& done) {
  for (int i = 0; i < kFrameLimit && !done(); ++i) app.runFrame();
}

}  // namespace

void shootBattlePanel(engine::App& app, std::int32_t group, const TourShot& shot) {
  forEachLanguageOverAFight(app, group, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    app.advanceSeconds(0.8);  // the banner at its fullest
    shootBothSizes(shot, "fight_start" + suffix);

    runUntil(app, [] { return fight().battleTurnState == BattleTurnState::MY_TURN && !fight().myCurrentCardList.empty(); });
    app.advanceSeconds(3.5);  // the cards have flown in and the turn's banner has gone
    shootBothSizes(shot, "fight_my_turn" + suffix);

    ModulesManager::battle->logic->finishTurn();
    runUntil(app, [] { return fight().battleTurnState == BattleTurnState::ENEMY_TURN; });
    app.advanceSeconds(0.8);
    shootBothSizes(shot, "fight_enemy_turn" + suffix);
  });
}

}  // namespace app
