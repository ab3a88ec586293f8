// The pause menu by keys over a fight on the battle screen: Esc with nothing to back out of and P
// open it, and it then takes the keys until Esc or P closes it; Esc while a card is aimed only
// cancels the aim.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/battle_panel_stand.h"
#include "menus_stand.h"
#include "platform/player_prefs.h"
#include "run/passport_module.h"

namespace {

using battlepaneltest::BattlePanelStand;
using battlepaneltest::BattleTurnState;

class PauseKeysTest : public BattlePanelStand {
 protected:
  PauseKeysTest() { stand.seconds(2.5); }  // the turn's banner has gone

  void press(SDL_Keycode key) {
    game.engine.input.injectKey(key);
    stand.frames(2);
  }
  static bool paused() { return menustest::shownPanel(ModulesManager::pauseGame) != nullptr; }
  bool aiming() const { return stand.find("topLayer/cardTargetArrow").activeInHierarchy(); }
};

TEST_F(PauseKeysTest, EscAndPOpenAndCloseThePauseMenuWhichTakesTheKeysMeanwhile) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_p}) {
    press(key);
    ASSERT_TRUE(game.runUntil(paused));
    const std::size_t hand = model().myCurrentCardList.size();
    press(SDLK_1);
    press(SDLK_e);
    EXPECT_FALSE(aiming());
    EXPECT_EQ(model().myCurrentCardList.size(), hand);
    EXPECT_EQ(model().battleTurnState, BattleTurnState::MY_TURN);
    press(key);
    EXPECT_TRUE(game.runUntil([] { return !paused(); }));
  }
}

TEST_F(PauseKeysTest, EscWhileACardIsAimedCancelsTheAimOnly) {
  for (std::size_t i = 0; i < model().myCurrentCardList.size() && !aiming(); ++i) {
    press(SDLK_1 + static_cast<int>(i));
    if (!aiming()) stand.frames(30);  // a card played at once: its hits end
  }
  ASSERT_TRUE(aiming()) << "no card of the hand aims at one monster";
  press(SDLK_ESCAPE);
  EXPECT_FALSE(aiming());
  stand.frames(3);
  EXPECT_FALSE(paused());
}

// Leaving a fight for the start menu keeps the run as last stored, and nothing of the fight left
// behind ends it afterwards.
TEST_F(PauseKeysTest, ExitFromAFightKeepsTheStoredRunWhileTheFightsRoutinesRunOut) {
  ModulesManager::saveModel();
  const std::string stored = engine::PlayerPrefs::GetString("TopInfo");
  ASSERT_FALSE(stored.empty());
  ModulesManager::battle->logic->finishTurn();  // the monsters' turn is under way
  press(SDLK_ESCAPE);
  ASSERT_TRUE(game.runUntil(paused));
  stand.lookUnder("gameroot/uiroot/PauseGamePanel");
  stand.click("buttons/btn_exit");
  stand.lookUnder("gameroot/uiroot/TipManager");
  for (const auto& child : stand.find("").children())
    if (child->name.rfind("alertTip#", 0) == 0 && child->activeSelf()) stand.click(child->name + "/btn_ok");
  ASSERT_TRUE(game.runUntil([] { return menustest::shownPanel(ModulesManager::startMenu) != nullptr; }));
  stand.seconds(20);
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"), stored);
  EXPECT_TRUE(modules::passport::PassportModel::hasRole());
  EXPECT_EQ(menustest::shownPanel(ModulesManager::battle), nullptr);
}

}  // namespace
