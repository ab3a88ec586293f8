// Whole runs played by the simulator over the build's real tables and packs: every run ends, won or
// lost, with its line and the summary; a seed plays the same way again, alone or after another run;
// an error or an endless fight names the seed.
#include "app/autoplay/autoplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/command_line.h"
#include "boot_fixture.h"
#include "data/base_data.h"

namespace {

using app::autoplay::AutoplayOptions;
using app::autoplay::PolicyKind;
using testing::HasSubstr;
using testing::MatchesRegex;

// What one call of autoplay gave back. The status starts at -1, which no test expects, so an unset
// status cannot pass for success (0) or failure (1).
struct Played {
  int status = -1;
  std::string out, err;
};

// A fresh boot of the game, then the runs.
Played autoplay(const AutoplayOptions& options) {
  // The fixture is local to the call: its constructor and destructor both empty the program-wide
  // state, which is what lets two calls with one seed be compared. It has to exist before
  // launchGame, which needs the asset path and the store it sets up.
  boottest::BootedGame game;
  app::launchGame();
  std::ostringstream out, err;
  Played played;
  played.status = app::autoplay::runAutoplay(game.app, options, out, err);
  played.out = out.str();
  played.err = err.str();
  return played;
}

// Keeps the lines that begin with "run " and drops the summary, so results can be compared between
// calls with different numbers of runs.
std::vector<std::string> runLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("run ")) lines.push_back(line);
  return lines;
}

TEST(Autoplay, EveryRunEndsWonOrLostWithItsLineAndTheSummaryAndASeedPlaysTheSameAgainAlsoAlone) {
  for (const PolicyKind policy : {PolicyKind::Greedy, PolicyKind::Random}) {
    SCOPED_TRACE(app::autoplay::policyName(policy));
    const Played first = autoplay({.runs = 2, .seed = 1, .role = std::nullopt, .policy = policy});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> lines = runLines(first.out);
    ASSERT_EQ(lines.size(), 2u) << first.out;
    // The pattern has to match the whole line. Seeds count up from the given one, so runs = 2 with
    // seed = 1 gives seeds 1 and 2; hp may be negative after a lost run.
    EXPECT_THAT(lines[0], MatchesRegex("run role [0-9]+ seed 1 nodes [0-9]+ (won|lost) hp -?[0-9]+"));
    EXPECT_THAT(lines[1], MatchesRegex("run role [0-9]+ seed 2 nodes [0-9]+ (won|lost) hp -?[0-9]+"));
    EXPECT_THAT(first.out, HasSubstr("summary: 2 runs, "));
    EXPECT_THAT(first.out, HasSubstr("turns per fight"));
    EXPECT_THAT(first.out, HasSubstr("hp lost per fight by monster"));
    EXPECT_THAT(first.out, HasSubstr("cards picked"));

    // Equal lines mean the same role, node count, outcome and final hp, not just the same winner.
    EXPECT_EQ(runLines(autoplay({.runs = 2, .seed = 1, .role = std::nullopt, .policy = policy}).out), lines)
        << "played again";
    // Seed 2 played first in a fresh boot has to match seed 2 played after seed 1; state left over
    // from the first run would make the two lines differ.
    EXPECT_EQ(runLines(autoplay({.runs = 1, .seed = 2, .role = std::nullopt, .policy = policy}).out),
              std::vector<std::string>{lines[1]})
        << "the second run played alone";
  }
}

// The first of three runs fails, so the later seeds are not played: the error names run 1 with
// seed 40, and no run line is written.
TEST(Autoplay, ARoleMissingFromTheRoleTableStopsWithTheSeed) {
  const Played played = autoplay({.runs = 3, .seed = 40, .role = 999, .policy = PolicyKind::Greedy});
  EXPECT_EQ(played.status, 1);
  EXPECT_THAT(played.err, HasSubstr("run 1 seed 40 failed: role 999 is not in the role table"));
  EXPECT_TRUE(runLines(played.out).empty());
}

TEST(Autoplay, AFightPastTheTurnLimitStopsWithTheSeed) {
  boottest::BootedGame game;
  app::launchGame();
  // The tables have to be loaded before they are edited below, since the boot is what fills these
  // maps; runAutoplay is then called on a game already booted.
  ASSERT_TRUE(app::autoplay::waitForBoot(game.app));
  // Neither side can fall: the first fight never ends.
  for (auto& [id, monster] : BaseData::MonsterBaseMap) monster.minHp = monster.maxHp = 1000000;
  for (auto& [id, role] : BaseData::RoleBaseMap) role.propSn = 1000000;
  std::ostringstream out, err;
  EXPECT_EQ(app::autoplay::runAutoplay(
                game.app, {.runs = 2, .seed = 7, .role = std::nullopt, .policy = PolicyKind::Greedy}, out, err),
            1);
  // The limit ends the whole call: run 1 is reported with its own seed, 7, and the status is 1
  // although a second run was asked for.
  EXPECT_THAT(err.str(), HasSubstr("run 1 seed 7 failed: endless fight: the fight went past 100 turns"));
}

TEST(Autoplay, CommandLineSwitches) {
  const app::CommandLine cl = app::parseCommandLine({"--autoplay", "5", "--role", "2", "--policy", "random"});
  EXPECT_EQ(cl.autoplayRuns, 5);
  EXPECT_EQ(cl.role, 2);
  EXPECT_EQ(cl.policy, "random");
  // No switch above asks for headless; it follows from the others.
  EXPECT_TRUE(cl.headless);
  // A count of zero, a count that is no number and an unknown policy are each refused while
  // parsing. The first element spells out its type so that the plain braces after it can take the
  // same one.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--autoplay", "0"}, {"--autoplay", "x"}, {"--policy", "clever"}})
    EXPECT_THROW(app::parseCommandLine(bad), std::invalid_argument) << bad[0] << ' ' << bad[1];
}

}  // namespace
