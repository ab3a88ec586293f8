// The game speed scales game time only: the same seeds play the same whole runs, fight by fight,
// at 3x as at 1x, in fewer frames.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "platform/player_prefs.h"
#include "run/setting_module.h"

namespace {

struct Played {
  std::string runs;  // the per-run lines and the fights' summary
  std::int64_t frames = 0;
};

Played playAtSpeed(int speed, app::autoplay::PolicyKind policy) {
  boottest::BootedGame game;
  engine::PlayerPrefs::SetString(modules::setting::SettingModule::kSpeedKey, std::to_string(speed));
  app::launchGame();
  std::ostringstream out, err;
  const int status = app::autoplay::runAutoplay(game.app, {.runs = 2, .seed = 3, .role = std::nullopt, .policy = policy},
                                                out, err);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(game.app.clock().timeScale(), speed);
  Played played;
  played.frames = engine::Time::frameCount();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("run ") || line.find("turns per fight") != std::string::npos) played.runs += line + "\n";
  return played;
}

TEST(GameSpeed, ThreeTimesAsFastPlaysTheSameFightsAndRunsAsOnceInFewerFrames) {
  for (const auto policy : {app::autoplay::PolicyKind::Greedy, app::autoplay::PolicyKind::Random}) {
    SCOPED_TRACE(app::autoplay::policyName(policy));
    const Played once = playAtSpeed(1, policy);
    const Played thrice = playAtSpeed(3, policy);
    EXPECT_FALSE(once.runs.empty());
    EXPECT_EQ(thrice.runs, once.runs);
    EXPECT_LT(thrice.frames, once.frames);
  }
}

}  // namespace
