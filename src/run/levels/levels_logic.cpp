/*
 * Generates the map of a chapter, opens the screen of an entered node and unlocks what comes after
 * it. LayoutLevels announces the stored map, or makes and saves a new one when there is none.
 * enterNode records the position that NodeFinish later reads, so a node has to be entered before
 * it can be finished. Finishing opens the linked nodes of the next column, then the boss, and
 * after the boss it drops the map so that the next chapter gets its own.
 */
#include <string>

#include "data/base_data.h"
#include "data/random_utils.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"

namespace modules::levels {

namespace {

constexpr std::size_t kMapRecords = kLevelCols * kLevelRows + 1;  // the grid, then the boss
constexpr std::size_t kBossRecord = kMapRecords - 1;

LevelsModel& model() { return *ModulesManager::levels->model; }
LevelsModule& module() { return *ModulesManager::levels; }

// Maps -1 to row 0 and kLevelRows to the last row, so links at the edge stay on the grid.
int clampRow(int row) { return row < 0 ? 0 : row >= kLevelRows ? kLevelRows - 1 : row; }

std::string chapterText(int chapter) { return "chapter " + std::to_string(chapter); }

// Draws the node's seed, then its (type, parameter) pair by the record's weights. False when the
// record offers no pair to pick.
bool rollNode(const LevelsBaseVo& record, NodeVo& node) {
  node.littleRand = engine::Random::value();
  const std::int32_t pair = RandomUtils::getRandArrayIndex(record.eventWeight);
  // The list holds pairs side by side: pair 1 is the type at index 2 and the parameter at index 3.
  const std::size_t at = static_cast<std::size_t>(pair) * 2;
  // The test for a negative pair comes first, because the index computed from it would be
  // meaningless.
  if (pair < 0 || !record.eventRnd || at + 1 >= record.eventRnd->size()) return false;
  node.evnetType = (*record.eventRnd)[at];
  node.evnetParam = (*record.eventRnd)[at + 1];
  return true;
}

void show(int moduleID, kestrel::basic::Args args = {}) {
  kestrel::ui::ShowViewCmd(moduleID, std::move(args)).execute();
}
void hideMap() { kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute(); }

}  // namespace

// Takes a number from 0 to 99 and subtracts weights until it falls inside one. With weights 0, 20,
// 40, 40, a 70 becomes 50, then 10, and lands in the last entry, index 3. When the weights add up
// to less than 100, the rest of the range returns the list's size, one past the last index.
std::int32_t LevelsLogic::getRandomIndex(const std::vector<std::int32_t>& rndArray) const {
  std::int32_t r = engine::Random::Range(0, 100);
  for (std::size_t i = 0; i < rndArray.size(); ++i) {
    if (r < rndArray[i]) return static_cast<std::int32_t>(i);
    r -= rndArray[i];
  }
  return static_cast<std::int32_t>(rndArray.size());
}

bool LevelsLogic::checkAllNodes(const LevelGrid& finalNodeData) const {
  int total = 0;
  for (const auto& column : finalNodeData) {
    int inColumn = 0;
    for (const NodeVo& node : column) inColumn += node.valid ? 1 : 0;
    // One thin column rejects the whole grid, whatever the total is. The boss is not part of
    // either count.
    if (inColumn < dataSet.pathCountPerCol) return false;
    total += inColumn;
  }
  return total >= dataSet.levelCountMin && total <= dataSet.levelCountMax;
}

bool LevelsLogic::allChaptersCleared() const {
  const int chapter = model().currentChapter;
  // A missing record for chapter 1 does not count as having cleared the game.
  return chapter > 1 && !BaseData::LevelsBaseMap.contains(chapter);
}

// The next nodes are not stored but worked out from the position. From an even column, row 3 leads
// to rows 2 and 3; from an odd column, it leads to rows 3 and 4. The result holds copies, so
// changes must go through the grid. The last column gives none.
std::vector<NodeVo> LevelsLogic::getNextNode(const LevelGrid& allNodeData, const NodeVo& node) const {
  std::vector<NodeVo> next;
  const int c = node.col + 1;
  if (node.col < 0 || c >= kLevelCols) return next;
  const int first = node.col % 2 == 0 ? node.row - 1 : node.row;
  for (int r = first; r <= first + 1; ++r)
    if (r >= 0 && r < kLevelRows && allNodeData[c][r].valid) next.push_back(allNodeData[c][r]);
  return next;
}

// Marks the nodes that lead to each valid node, using the reverse of the row rule in getNextNode:
// a node in odd column c, row 3 is reached from rows 3 and 4 of column c - 1, one in an even
// column from rows 2 and 3. The two rules must change together, or the map gets nodes without a
// way on.
void LevelsLogic::linkColumns(LevelGrid& grid) const {
  // Runs from right to left because nodes marked in one column must themselves be linked back in
  // the next step.
  for (int c = kLevelCols - 1; c >= 1; --c) {
    const bool odd = c % 2 == 1;
    for (int j = 0; j < kLevelRows; ++j) {
      if (!grid[c][j].valid) continue;
      auto& previous = grid[c - 1];
      // At a rate of 50, a draw of 0.73 gives 73 and marks two nodes, while 0.2 gives 20 and marks
      // one. At an edge row the two can be the same node.
      if (engine::Random::value() * 100 > static_cast<float>(dataSet.prevCol2Rate)) {
        previous[clampRow(odd ? j : j - 1)].valid = true;
        previous[clampRow(odd ? j + 1 : j)].valid = true;
      } else {
        const bool upper = engine::Random::value() > 0.5f;
        previous[clampRow(odd ? (upper ? j + 1 : j) : (upper ? j : j - 1))].valid = true;
      }
    }
  }
}

std::optional<LevelGrid> LevelsLogic::generateGrid(NodeVo& boss) const {
  const int chapter = model().currentChapter;
  const auto records = BaseData::LevelsBaseMap.find(chapter);
  const std::size_t count = records == BaseData::LevelsBaseMap.end() ? 0 : records->second.size();
  // Checked once here, so that the record indexes below, the boss's included, are within the
  // table.
  if (count < kMapRecords) {
    engine::Log::error("no map for " + chapterText(chapter) + ": the levels table has " + std::to_string(count) +
                       " records for it, " + std::to_string(kMapRecords) + " needed");
    return std::nullopt;
  }
  const std::vector<LevelsBaseVo>& table = records->second;
  const auto noPair = [&](std::size_t record) {
    engine::Log::error("no map for " + chapterText(chapter) + ": levels record " + std::to_string(record) +
                       " has no (node type, parameter) pair to pick");
    return std::nullopt;
  };

  LevelGrid grid{};
  for (int row = 0; row < kLevelRows; ++row)
    for (int col = 0; col < kLevelCols; ++col) {
      // Records run column by column: column 2, row 1 uses record 2 * kLevelRows + 1. Every cell
      // is rolled, also those that end up off the map.
      const std::size_t record = static_cast<std::size_t>(col * kLevelRows + row);
      NodeVo& node = grid[col][row];
      if (!rollNode(table[record], node)) return noPair(record);
      node.row = row;
      node.col = col;
      // A new map can be entered only through its first column.
      node.enterable = col == 0;
    }

  // The last column may hold at most every row, so the distinct-row draw always ends.
  bool accepted = false;
  // A retry changes only which nodes are valid; their types, parameters and seeds stay as rolled
  // above.
  for (int tries = 0; tries < kMaxLayoutTries && !accepted; ++tries) {
    for (auto& column : grid)
      for (NodeVo& node : column) node.valid = false;
    // Index 2 means 3 nodes. The index can exceed what the rows allow when the weights fall short
    // of 100 or the list is long, hence the limit below.
    int lastCount = getRandomIndex(dataSet.lastColCountRnds) + 1;
    if (lastCount > kLevelRows) lastCount = kLevelRows;
    for (int chosen = 0; chosen < lastCount; ++chosen) {
      int row = engine::Random::Range(0, kLevelRows);
      while (grid[kLevelCols - 1][row].valid) row = engine::Random::Range(0, kLevelRows);
      grid[kLevelCols - 1][row].valid = true;
    }
    // Must run before the check, which counts the nodes of all columns.
    linkColumns(grid);
    accepted = checkAllNodes(grid);
  }
  if (!accepted) {
    engine::Log::error("no map for " + chapterText(chapter) + ": no grid met the layout rules in " +
                       std::to_string(kMaxLayoutTries) + " tries");
    return std::nullopt;
  }

  // Rolled only once a grid is accepted. A failed roll may still have changed the boss's seed, so
  // the caller passes a copy.
  if (!rollNode(table[kBossRecord], boss)) return noPair(kBossRecord);
  return grid;
}

void LevelsLogic::LayoutLevels() {
  LevelsModel& m = model();
  if (m.levelLayoutData) {
    // The stored map is assigned to itself here; what counts is the event that makes listeners
    // draw it.
    UpdateLevelLayout(*m.levelLayoutData, m.levelBoss);
    return;
  }
  // Works on a copy, so a failed generation leaves the model's boss untouched.
  NodeVo boss = m.levelBoss;
  const std::optional<LevelGrid> grid = generateGrid(boss);
  if (!grid) return;
  UpdateLevelLayout(*grid, boss);
  // Saved only when a map was made, and after it is in the model.
  module().saveModel();
}

void LevelsLogic::UpdateLevelLayout(const LevelGrid& finalData, const NodeVo& bossNode) {
  LevelsModel& m = model();
  m.levelLayoutData = finalData;
  m.levelBoss = bossNode;
  // Sent after both assignments, so listeners read the new map and boss together.
  dispatcher->DispatchEvent(LevelsEvent::EVENT_UpdateLevelLayout, kestrel::basic::Args{});
}

void LevelsLogic::enterNode(const NodeVo& node) {
  if (!node.enterable) return;
  // A seed of exactly 1 would overflow the seed range; it wraps to the lowest seed instead.
  const auto seed = static_cast<std::int64_t>(static_cast<double>(node.littleRand) * 2147483648.0);
  // The seed was drawn with the map, so entering the same node again starts the same random
  // sequence. A littleRand of 0.5 gives 1073741824.
  engine::Random::InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
  // Set before a screen opens, because NodeFinish uses it to know which node has ended.
  model().currentNodeIndex = {node.col, node.row};

  const kestrel::basic::Args param{node.evnetParam};
  switch (static_cast<LevelEventType>(node.evnetType)) {
    case LevelEventType::MONSTER:
    case LevelEventType::BOSS:
      hideMap();
      r3::shared::ModulesExtension::loadBattle(node.evnetType, node.evnetParam);
      break;
    case LevelEventType::REST:
      hideMap();
      show(ModuleEnum::Rest);
      break;
    // Treasure nodes go through the adventure screen too, with the node's parameter.
    case LevelEventType::TREASURE:
      show(ModuleEnum::Adventure, param);
      hideMap();
      break;
    // The map is not hidden here; leaveNode hides it before showing it again.
    case LevelEventType::SHOP:
      show(ModuleEnum::Shop);
      break;
    case LevelEventType::RANDOM:
    case LevelEventType::STORY_MONSTER:
    case LevelEventType::STORY_ELITE:
    case LevelEventType::STORY_BOSS:
      hideMap();
      show(ModuleEnum::Adventure, param);
      break;
    default:
      break;
  }
}

void LevelsLogic::leaveNode() {
  // Finishing comes first, so the map shown next already has the newly opened nodes.
  NodeFinish();
  hideMap();
  show(ModuleEnum::Levels);
}

void LevelsLogic::NodeFinish() {
  LevelsModel& m = model();
  const LevelsModel::NodeIndex at = m.currentNodeIndex;
  // -1 means that no node was entered, so nothing is changed, announced or saved.
  if (at.x == -1) return;
  if (at.x == NodeVo::kBossCol) {
    ++m.currentChapter;
    // Without a stored layout, the next LayoutLevels call generates a map for the new chapter.
    m.levelLayoutData.reset();
    m.levelBoss.enterable = false;
    // Stops a second call from skipping another chapter.
    m.currentNodeIndex = {-1, -1};
  } else {
    // Tested before the grid is indexed; a bad position ends the call with no change, event or
    // save.
    if (!m.levelLayoutData || at.x < 0 || at.x >= kLevelCols || at.y < 0 || at.y >= kLevelRows) {
      engine::Log::error("cannot finish map node (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ") of " +
                         chapterText(m.currentChapter) + ": it is not on the map");
      return;
    }
    LevelGrid& grid = *m.levelLayoutData;
    // Closes the nodes that were not chosen as well, so the player cannot go back to a sibling.
    for (auto& column : grid)
      for (NodeVo& node : column) node.enterable = false;
    NodeVo& current = grid[at.x][at.y];
    if (at.x == kLevelCols - 1) {
      m.levelBoss.enterable = true;
    } else {
      // getNextNode returns copies, so the flag is set on the grid's own node at the same
      // position.
      for (const NodeVo& next : getNextNode(grid, current)) grid[next.col][next.row].enterable = true;
    }
    current.isFinished = true;
    current.enterable = false;
  }
  // The event and the save follow all changes, for a normal node and the boss alike.
  dispatcher->DispatchEvent(LevelsEvent::FinishLevelNode, kestrel::basic::Args{});
  ModulesManager::saveModel();
}

}  // namespace modules::levels
