#pragma once
// The figures of the simulated runs: one line per run and the summary over all of them (win rate,
// fight length in turns, HP lost per fight by monster, the monsters never met, how often each card
// was picked, and the distinct error lines the game logged, with the first seed that logged each).
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "frame/event_data.h"

namespace app::autoplay {

struct RunLine {
  std::int32_t role = 0;
  std::uint32_t seed = 0;
  int nodesCleared = 0;
  bool won = false;
  std::int32_t hpLeft = 0;
};
std::ostream& operator<<(std::ostream& out, const RunLine& line);

class RunTally {
 public:
  // Hears the fights (start, turns, monsters made, end) and the finished map nodes.
  RunTally();
  ~RunTally();
  RunTally(const RunTally&) = delete;
  RunTally& operator=(const RunTally&) = delete;

  void startRun(std::int32_t role, std::uint32_t seed);
  // A card the player took into the deck (loot, shop, treasure, event).
  void cardPicked(std::int32_t cardID);
  // The run ended; returns its line.
  const RunLine& endRun(bool won, std::int32_t hpLeft);
  void errorLogged(const std::string& text);

  // Turns of the fight under way; 0 outside a fight.
  int turnsThisFight() const { return inFight_ ? turns_ : 0; }
  void printSummary(std::ostream& out) const;

 private:
  struct MonsterFigures {
    int fights = 0;
    std::int64_t hpLost = 0;
  };
  struct CardFigures {
    int runs = 0;
    int picks = 0;
  };
  struct ErrorFigures {
    int count = 0;
    std::uint32_t firstSeed = 0;
  };

  void onFightStart(kestrel::basic::EventData&);
  void onTurn(kestrel::basic::EventData&);
  void onMonsterMade(kestrel::basic::EventData& e);
  void onFightDecided(kestrel::basic::EventData&);
  void onNodeFinished(kestrel::basic::EventData&);

  RunLine current_;
  std::set<std::int32_t> pickedThisRun_;
  std::vector<RunLine> runs_;
  bool inFight_ = false;
  int turns_ = 0;
  std::int32_t hpAtFightStart_ = 0;
  std::set<std::int32_t> monstersThisFight_;
  int fights_ = 0;
  std::int64_t fightTurns_ = 0;
  std::map<std::int32_t, MonsterFigures> monsters_;
  std::map<std::int32_t, CardFigures> cards_;
  std::map<std::string, ErrorFigures> errors_;
};

}  // namespace app::autoplay
