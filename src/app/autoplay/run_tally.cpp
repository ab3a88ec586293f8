/*
 * Gathers the figures of many runs from the global event dispatcher. startRun opens a line for the
 * run; the fight events fill per-fight scratch state, which onFightDecided folds into the totals
 * by monster, and endRun stores the finished line. Cards and logged errors come in by direct calls
 * and are credited to the current run. printSummary only reads what has been gathered, so it
 * belongs after the last endRun.
 */
#include "app/autoplay/run_tally.h"

#include <algorithm>
#include <iomanip>
#include <memory>

#include "battle/battle_event.h"
#include "battle/roles/monster_logic.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "run/levels_module.h"
#include "run/top_info_module.h"

namespace app::autoplay {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using modules::battle::BattleEvent;

EventDispatcher& events() { return EventDispatcher::globalDispatcher(); }
std::int32_t heroHp() { return ModulesManager::topInfo ? ModulesManager::topInfo->model->hp : 0; }

// A zero whole gives 0.0 instead of a division by zero, so a summary without runs still prints. 3
// of 8 gives 37.5.
double percent(std::int64_t part, std::int64_t whole) {
  return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}
double mean(std::int64_t sum, std::int64_t count) {
  return count ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const RunLine& line) {
  return out << "run role " << line.role << " seed " << line.seed << " nodes " << line.nodesCleared << ' '
             << (line.won ? "won" : "lost") << " hp " << line.hpLeft;
}

RunTally::RunTally() {
  events().AddEventListener(BattleEvent::BattleStart, Listener::of(this, &RunTally::onFightStart));
  events().AddEventListener(BattleEvent::MyTurnStart, Listener::of(this, &RunTally::onTurn));
  events().AddEventListener(BattleEvent::CreateEnemy, Listener::of(this, &RunTally::onMonsterMade));
  events().AddEventListener(BattleEvent::BattleFinish, Listener::of(this, &RunTally::onFightDecided));
  events().AddEventListener(modules::levels::LevelsEvent::FinishLevelNode,
                            Listener::of(this, &RunTally::onNodeFinished));
}

// The listeners are bound to this object, so each one added in the constructor is removed here
// with the same event and method; one left behind would be called on a destroyed tally.
RunTally::~RunTally() {
  events().RemoveEventListener(BattleEvent::BattleStart, Listener::of(this, &RunTally::onFightStart));
  events().RemoveEventListener(BattleEvent::MyTurnStart, Listener::of(this, &RunTally::onTurn));
  events().RemoveEventListener(BattleEvent::CreateEnemy, Listener::of(this, &RunTally::onMonsterMade));
  events().RemoveEventListener(BattleEvent::BattleFinish, Listener::of(this, &RunTally::onFightDecided));
  events().RemoveEventListener(modules::levels::LevelsEvent::FinishLevelNode,
                               Listener::of(this, &RunTally::onNodeFinished));
}

void RunTally::startRun(std::int32_t role, std::uint32_t seed) {
  // The fields not named here go back to their defaults, so nodesCleared starts again at 0.
  current_ = RunLine{.role = role, .seed = seed};
  pickedThisRun_.clear();
  // A fight the previous run left undecided is dropped here; its turns and monsters never reach
  // the totals.
  inFight_ = false;
}

void RunTally::cardPicked(std::int32_t cardID) {
  CardFigures& card = cards_[cardID];
  ++card.picks;
  // insert reports true only for the first copy in this run: a card taken twice in one run adds 2
  // to picks but 1 to runs.
  if (pickedThisRun_.insert(cardID).second) ++card.runs;
}

// The returned reference points into runs_, so it holds only until the next endRun, whose
// push_back may move the lines.
const RunLine& RunTally::endRun(bool won, std::int32_t hpLeft) {
  current_.won = won;
  current_.hpLeft = std::max(hpLeft, 0);  // a killing blow may take the run's HP below 0
  runs_.push_back(current_);
  return runs_.back();
}

void RunTally::errorLogged(const std::string& text) {
  ErrorFigures& error = errors_[text];
  // The count before the increment is 0 only for a new text, so later repeats leave firstSeed
  // alone. The seed is that of the latest startRun, or 0 if no run has been started yet.
  if (error.count++ == 0) error.firstSeed = current_.seed;
}

void RunTally::onFightStart(kestrel::basic::EventData&) {
  inFight_ = true;
  turns_ = 0;
  hpAtFightStart_ = heroHp();
  monstersThisFight_.clear();
}

void RunTally::onTurn(kestrel::basic::EventData&) {
  if (inFight_) ++turns_;
}

void RunTally::onMonsterMade(kestrel::basic::EventData& e) {
  if (!inFight_) return;
  // The set keeps one entry per monster ID, so a fight against two of the same kind counts as one
  // fight for that kind.
  if (const auto monster = e.arg<std::shared_ptr<modules::battle::MonsterLogic>>(1))
    monstersThisFight_.insert(monster->monsterID);
}

void RunTally::onFightDecided(kestrel::basic::EventData&) {
  // Clearing inFight_ makes a second finish event for the same fight do nothing, so its turns and
  // losses are added once.
  if (!inFight_) return;
  inFight_ = false;
  ++fights_;
  fightTurns_ += turns_;
  // Each kind of monster in the fight is charged the whole loss: from 50 HP down to 38, two kinds
  // get 12 each, so the figures by monster don't add up to the HP lost overall. The loss is
  // negative if the hero ends with more HP than at the start.
  const std::int32_t lost = hpAtFightStart_ - heroHp();
  for (const std::int32_t id : monstersThisFight_) {
    MonsterFigures& monster = monsters_[id];
    ++monster.fights;
    monster.hpLost += lost;
  }
}

void RunTally::onNodeFinished(kestrel::basic::EventData&) { ++current_.nodesCleared; }

void RunTally::printSummary(std::ostream& out) const {
  const auto runs = static_cast<std::int64_t>(runs_.size());
  const auto won = std::ranges::count_if(runs_, [](const RunLine& r) { return r.won; });
  // These settings stay on the caller's stream after the summary; they affect floating-point
  // output, not the integer counts.
  out << std::fixed << std::setprecision(1);
  out << "summary: " << runs << " runs, " << won << " won (" << percent(won, runs) << " %), " << fights_ << " fights, "
      << mean(fightTurns_, fights_) << " turns per fight\n";
  out << "hp lost per fight by monster (monster: fights, mean hp lost):\n";
  for (const auto& [id, m] : monsters_)
    out << "  " << id << ": " << m.fights << ", " << mean(m.hpLost, m.fights) << '\n';
  out << "monsters never met:";
  // monsters_ gains an entry only when a fight is decided, so a monster seen only in an undecided
  // fight is still listed here.
  for (const auto& [id, record] : BaseData::MonsterBaseMap)
    if (!monsters_.contains(id)) out << ' ' << id;
  out << '\n';
  out << "cards picked (card: runs, % of runs, picks):\n";
  for (const auto& [id, c] : cards_)
    out << "  " << id << ": " << c.runs << ", " << percent(c.runs, runs) << " %, " << c.picks << '\n';
  if (!errors_.empty()) {
    out << "errors logged (count, first seed: line):\n";
    for (const auto& [text, e] : errors_) out << "  " << e.count << ", seed " << e.firstSeed << ": " << text << '\n';
  }
}

}  // namespace app::autoplay
