#pragma once
// Plays one whole run through the game's modules, from the start menu's Start to the run-end
// screen's button, pressing for the policy the buttons of whichever screen is newest: role
// creation, the map, the fight, the loot, the event, the shop, the rest site and the treasure. A
// run that does not end within kMaxFrames frames, or that waits on a screen with nothing to press,
// fails with std::runtime_error.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/fight_player.h"
#include "app/autoplay/open_screens.h"
#include "app/autoplay/policy.h"
#include "app/autoplay/run_tally.h"
#include "app/autoplay/unseen_battle.h"
#include "frame/event_data.h"
#include "platform/app.h"

namespace app::autoplay {

class RunPlayer {
 public:
  static constexpr int kMaxFrames = 200000;    // frames run, not counting those skipped as idle
  static constexpr double kRunEndSeconds = 3;  // game time on the run-end screen

  // From a booted game whose start menu is up.
  RunPlayer(engine::App& app, Policy& policy, RunTally& tally);
  ~RunPlayer();
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  // Plays a run of the role (none: the one role creation preselects) on this seed, and goes back
  // to the start menu. Returns its line.
  RunLine play(std::optional<std::int32_t> role, std::uint32_t seed);

 private:
  void step();
  // The run-end screen's button, or leaving the run as it does where no screen shows the end.
  void pressRunEndButton();
  void act();
  void createRole();
  void enterNode();
  void takeLoot();
  void answerEvent();
  void answerCardChoicesAtOnce();
  void shop();
  void rest();
  void openTreasure();
  void pickFromDeck(void (*take)(std::int32_t));
  void onRunOver(kestrel::basic::EventData& e);

  engine::App& app_;
  Policy& policy_;
  RunTally& tally_;
  OpenScreens screens_;
  UnseenBattle unseen_;
  FightPlayer fight_;
  std::optional<std::int32_t> role_;
  std::optional<bool> won_;  // set when the run is over
  std::int32_t hpLeft_ = 0;
};

}  // namespace app::autoplay
