/*
 * Decides whether a stored run may go on, and answers with a readable text about the first problem
 * found. storedRunProblem reads the run and its map from the store, turns a failed read into the
 * same kind of text, and passes what it read to runProblem. That checks the hero first and the map
 * second, and stops at the first fault, so a text describes one problem even when several exist.
 * The checks report and leave the reaction to the caller.
 */
#include "run/passport/stored_run_check.h"

#include <exception>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "platform/player_prefs.h"
#include "run/levels_module.h"
#include "run/top_info_module.h"

namespace modules::passport {

namespace {

using levels::LevelsModule;
using topinfo::TopInfoModel;

std::string stored(const char* key) { return std::string("the stored \"") + key + "\" "; }

// Both ends belong to the range: a limit of 5 reads "-5..5".
std::string bounds(std::int32_t limit) { return std::to_string(-limit) + ".." + std::to_string(limit); }

// Reports the first ID without a record in the card table. An empty list passes, which is why
// heroProblem tests the deck for emptiness itself. Repeated IDs are fine.
std::optional<std::string> unknownCard(const std::vector<std::int32_t>& cards, const char* holder) {
  for (const std::int32_t id : cards)
    if (!BaseData::CardBaseMap.contains(id))
      return stored(topinfo::TopInfoModule::kStoreKey) + holder + " the card " + std::to_string(id) +
             ", which is not in the card table";
  return std::nullopt;
}

std::optional<std::string> heroProblem(const TopInfoModel& run) {
  const std::string key = stored(topinfo::TopInfoModule::kStoreKey);
  if (!BaseData::RoleBaseMap.contains(run.roleJobID))
    return key + "names the role " + std::to_string(run.roleJobID) + ", which is not in the role table";
  // The maximum is tested before the HP: with a maximum of 0 no HP could pass the next check, and
  // the text would blame the wrong value.
  if (run.hpMax <= 0) return key + "holds a maximum HP of " + std::to_string(run.hpMax);
  if (run.hp <= 0 || run.hp > run.hpMax)
    return key + "holds " + std::to_string(run.hp) + " HP of a maximum of " + std::to_string(run.hpMax);
  if (run.myCards.empty()) return key + "holds an empty deck";
  if (auto problem = unknownCard(run.myCards, "deck holds")) return problem;
  // Magic weapons share the card table, so the same lookup serves them. Having none is allowed.
  if (auto problem = unknownCard(run.magicWeapons, "magic weapons hold")) return problem;
  if (run.money < -TopInfoModel::kMoneyLimit || run.money > TopInfoModel::kMoneyLimit)
    return key + "holds " + std::to_string(run.money) + " money, beyond " + bounds(TopInfoModel::kMoneyLimit);
  // The axis in the text counts from 0, as the array does.
  for (std::size_t axis = 0; axis < run.personality.size(); ++axis)
    if (const std::int32_t value = run.personality[axis];
        value < -TopInfoModel::kPersonalityLimit || value > TopInfoModel::kPersonalityLimit)
      return key + "personality axis " + std::to_string(axis) + " holds " + std::to_string(value) + ", beyond " +
             bounds(TopInfoModel::kPersonalityLimit);
  return std::nullopt;
}

std::string unknownType(const std::string& where, std::int32_t type) {
  return where + "is of the node type " + std::to_string(type) + ", which is no known type";
}

std::optional<std::string> mapProblem(const levels::LevelsModel& map) {
  if (!BaseData::LevelsBaseMap.contains(map.currentChapter))
    return stored(LevelsModule::kChapterKey) + "is chapter " + std::to_string(map.currentChapter) +
           ", which has no map records";
  // The chapter is checked even without a layout; the boss, the nodes and the position are checked
  // only with one.
  if (!map.levelLayoutData) return std::nullopt;
  if (!levels::isKnownNodeType(map.levelBoss.evnetType))
    return unknownType(stored(LevelsModule::kBossKey), map.levelBoss.evnetType);
  // Places without a valid node are skipped, whatever type they hold. The text numbers nodes
  // column by column: column 2, row 1 is node 2 * kLevelRows + 1.
  for (int col = 0; col < levels::kLevelCols; ++col)
    for (int row = 0; row < levels::kLevelRows; ++row)
      if (const levels::NodeVo& node = (*map.levelLayoutData)[col][row];
          node.valid && !levels::isKnownNodeType(node.evnetType))
        return unknownType(stored(LevelsModule::kLevelsKey) + "node " + std::to_string(col * levels::kLevelRows + row) + " ",
                           node.evnetType);
  // The pair (-1, -1) passes as a position outside the grid, but a single -1, as in (-1, 0), does
  // not. In the boss column the row is not looked at.
  const auto [x, y] = map.currentNodeIndex;
  const bool onMap = (x == -1 && y == -1) || x == levels::NodeVo::kBossCol ||
                     (x >= 0 && x < levels::kLevelCols && y >= 0 && y < levels::kLevelRows);
  if (!onMap)
    return std::string("the stored \"") + LevelsModule::kNodeXKey + "\" and \"" + LevelsModule::kNodeYKey +
           "\" name the node (" + std::to_string(x) + ", " + std::to_string(y) + "), which is not on the map";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> runProblem(const TopInfoModel& run, const levels::LevelsModel& map, bool mapStored) {
  if (auto problem = heroProblem(run)) return problem;
  return mapStored ? mapProblem(map) : std::nullopt;
}

std::optional<std::string> storedRunProblem() {
  if (!engine::PlayerPrefs::HasKey(topinfo::TopInfoModule::kStoreKey)) return std::nullopt;
  try {
    const TopInfoModel run = topinfo::TopInfoModule::storedRun();
    const levels::LevelsModel map = LevelsModule::storedMap();
    // The layout key alone decides whether the map counts as stored. Without it mapProblem is not
    // run, so the chapter goes unchecked too.
    return runProblem(run, map, engine::PlayerPrefs::HasKey(LevelsModule::kLevelsKey));
  } catch (const std::exception& e) {
    // The text of the exception becomes the problem, so an unreadable store and a senseless one
    // reach the caller the same way.
    return e.what();
  }
}

}  // namespace modules::passport
