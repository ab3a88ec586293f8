// Making a chapter map: the grid rules, the repeatable draws, the retry and its bound, bad tables.
#include <map>
#include <set>

#include "platform/player_prefs.h"
#include "platform/random.h"
#include "run/levels_world.h"

using namespace levels_test;
using modules::levels::kLevelCols;
using modules::levels::kLevelRows;

namespace {

// Checks how LayoutLevels draws a chapter map into the model and when it gives up. Most tests go
// through layoutWithSeed, which clears the stored map, seeds the generator and lays out anew, so
// each result depends on the seed and the rules in dataSet. A drawn grid must pass checkAllNodes
// or it is drawn again, up to a fixed number of tries. Success announces and saves the map;
// failure logs an error and leaves no map.
int validIn(const LevelGrid& grid, int col) {
  int n = 0;
  for (const NodeVo& node : grid[col]) n += node.valid ? 1 : 0;
  return n;
}

// eventRnd is a flat list of type and parameter in turn, so a node matches only when both values
// stand side by side at an even index.
bool pairOf(const LevelsBaseVo& record, const NodeVo& node) {
  for (std::size_t i = 0; i + 1 < record.eventRnd->size(); i += 2)
    if ((*record.eventRnd)[i] == node.evnetType && (*record.eventRnd)[i + 1] == node.evnetParam) return true;
  return false;
}

struct LevelsLayoutTest : LevelsWorld {
  // The result refers to the grid inside the model, and the next call replaces it. Copy it to
  // compare two maps.
  const LevelGrid& layoutWithSeed(int seed) {
    // Without the reset LayoutLevels would keep the stored map and ignore the seed.
    model().levelLayoutData.reset();
    engine::Random::InitState(seed);
    logic().LayoutLevels();
    return *model().levelLayoutData;
  }
};

}  // namespace

TEST_F(LevelsLayoutTest, EveryMapOfTheDefaultRulesIsAConnectedGridOfTheChaptersRecords) {
  std::set<int> lastColumnCounts;
  for (int seed = 1; seed <= 150; ++seed) {
    const LevelGrid& grid = layoutWithSeed(seed);
    ASSERT_TRUE(logic().checkAllNodes(grid)) << "seed " << seed;
    lastColumnCounts.insert(validIn(grid, kLevelCols - 1));
    for (int col = 0; col < kLevelCols; ++col)
      for (int row = 0; row < kLevelRows; ++row) {
        const NodeVo& node = grid[col][row];
        EXPECT_EQ(node.col, col);
        EXPECT_EQ(node.row, row);
        EXPECT_EQ(node.enterable, col == 0);
        EXPECT_FALSE(node.isFinished);
        EXPECT_TRUE(node.littleRand >= 0 && node.littleRand <= 1);
        // Records run column by column, seven rows each: column 3, row 2 uses record 23. Cells
        // that are not valid carry a pair from their record too.
        EXPECT_TRUE(pairOf(BaseData::LevelsBaseMap[1][static_cast<std::size_t>(col * kLevelRows + row)], node));
        if (!node.valid) continue;
        // The last column has no successors in the grid, because the boss is kept outside it.
        if (col < kLevelCols - 1) {
          EXPECT_FALSE(logic().getNextNode(grid, node).empty()) << "dead end " << col << row;
        }
        if (col > 0) {
          // getNextNode looks only forward, so reachability is found by asking every valid node of
          // the column before.
          bool reached = false;
          for (const NodeVo& from : grid[col - 1])
            if (from.valid)
              for (const NodeVo& to : logic().getNextNode(grid, from)) reached |= to.col == col && to.row == row;
          EXPECT_TRUE(reached) << "unreachable " << col << row;
        }
      }
    const NodeVo& boss = model().levelBoss;
    EXPECT_EQ(boss.col, NodeVo::kBossCol);
    EXPECT_EQ(boss.evnetType, 7);
    EXPECT_EQ(boss.evnetParam, 9);
    EXPECT_FALSE(boss.enterable);
  }
  EXPECT_EQ(lastColumnCounts, (std::set<int>{2, 3, 4}));
}

TEST_F(LevelsLayoutTest, TheLastColumnCountIsDrawnTwentyFortyFortyAndEveryMapHolds28To48Nodes) {
  constexpr int kDraws = 5000;
  std::map<int, int> drawn;
  engine::Random::InitState(7);
  // The index counts from zero and the node count from one, so index 1 stands for two nodes.
  for (int i = 0; i < kDraws; ++i) ++drawn[logic().getRandomIndex(logic().dataSet.lastColCountRnds) + 1];
  EXPECT_EQ(drawn.size(), 3u);
  // At 40 percent the standard deviation over 5000 draws is about 0.7 points, so a tolerance of 2
  // is nearly three of them.
  for (const auto& [nodes, percent] : std::map<int, int>{{2, 20}, {3, 40}, {4, 40}})
    EXPECT_NEAR(100.0 * drawn[nodes] / kDraws, percent, 2.0) << nodes << " nodes";

  // Four nodes at the end often grow a map past 48 nodes, which is drawn again: kept maps end in
  // two nodes more often than the draw alone would give.
  std::map<int, int> kept;
  for (int seed = 1; seed <= 400; ++seed) {
    const LevelGrid& grid = layoutWithSeed(seed);
    ++kept[validIn(grid, kLevelCols - 1)];
    int nodes = 0;
    for (int col = 0; col < kLevelCols; ++col) nodes += validIn(grid, col);
    ASSERT_TRUE(nodes >= 28 && nodes <= 48) << "seed " << seed << ": " << nodes << " nodes";
  }
  EXPECT_EQ(kept.size(), 3u);
  EXPECT_GT(kept[2], kept[3]);
  EXPECT_GT(kept[3], kept[4]);
}

TEST_F(LevelsLayoutTest, ASeedGivesTheSameMapAndTheMapIsAnnouncedAndSavedAlone) {
  // A copy, because the later calls overwrite the model's grid.
  const LevelGrid first = layoutWithSeed(42);
  const NodeVo firstBoss = model().levelBoss;
  EXPECT_EQ(layoutWithSeed(42), first);
  EXPECT_EQ(model().levelBoss, firstBoss);
  EXPECT_NE(layoutWithSeed(43), first);
  EXPECT_EQ(events, std::vector<std::string>(3, "EVENT_UpdateLevelLayout"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("Levels"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsChapter"), 1);

  // With a map stored, laying out again only re-announces it and draws nothing.
  const LevelGrid stored = *model().levelLayoutData;
  engine::Random::InitState(5);
  logic().LayoutLevels();
  EXPECT_EQ(*model().levelLayoutData, stored);
  EXPECT_EQ(events.size(), 4u);
  // If the layout had drawn anything, this value would no longer be the first one after seed 5.
  const float next = engine::Random::value();
  engine::Random::InitState(5);
  EXPECT_EQ(engine::Random::value(), next);
}

TEST_F(LevelsLayoutTest, GridsOutsideTheRulesAreDrawnAgain) {
  // Index 0 asks for a single node, which breaks the minimum of two per column, so such grids are
  // thrown away until a two comes up.
  logic().dataSet.lastColCountRnds = {50, 50};  // one or two nodes; only two pass
  for (int seed = 1; seed <= 20; ++seed) EXPECT_EQ(validIn(layoutWithSeed(seed), kLevelCols - 1), 2);
}

TEST_F(LevelsLayoutTest, RulesNoGridCanMeetEndWithAnErrorAndNoMap) {
  // Twelve columns of seven rows make 84 cells, so every try fails and only the bound on tries
  // ends the loop.
  logic().dataSet.levelCountMin = 85;  // more nodes than the grid has cells
  engine::Random::InitState(1);
  logic().LayoutLevels();
  EXPECT_FALSE(model().levelLayoutData);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Levels"));
  EXPECT_EQ(log.errors(), std::vector<std::string>{"no map for chapter 1: no grid met the layout rules in 1000 tries"});
}

TEST_F(LevelsLayoutTest, ALastColumnWeightBeyondTheRowsStillEnds) {
  // The only weight sits at index 8, so the draw asks for nine nodes and the column stops at its
  // seven rows.
  logic().dataSet.lastColCountRnds = {0, 0, 0, 0, 0, 0, 0, 0, 100};  // asks for nine rows of seven
  // Raised to the full grid so that a map this wide at the end is not rejected for its node count.
  logic().dataSet.levelCountMax = 84;
  EXPECT_EQ(validIn(layoutWithSeed(3), kLevelCols - 1), kLevelRows);
}

TEST_F(LevelsLayoutTest, AChapterWithoutAFullTableGetsNoMap) {
  struct Case {
    int chapter;
    std::vector<LevelsBaseVo> table;
    std::string error;
  };
  std::vector<LevelsBaseVo> short84 = chapterTable(2);
  short84.pop_back();
  std::vector<LevelsBaseVo> noWeights = chapterTable(4);
  // With all weights at zero the record has pairs but none can be picked. One such record is
  // enough to refuse the whole chapter.
  noWeights[9].eventWeight = std::vector<std::int32_t>{0, 0, 0};
  const Case cases[] = {
      {2, short84, "no map for chapter 2: the levels table has 84 records for it, 85 needed"},
      {3, {}, "no map for chapter 3: the levels table has 0 records for it, 85 needed"},
      {4, noWeights, "no map for chapter 4: levels record 9 has no (node type, parameter) pair to pick"},
  };
  for (const Case& c : cases) {
    engine::Log::Capture errors;
    if (!c.table.empty()) BaseData::LevelsBaseMap[c.chapter] = c.table;
    model().currentChapter = c.chapter;
    logic().LayoutLevels();
    EXPECT_FALSE(model().levelLayoutData) << c.chapter;
    EXPECT_EQ(errors.errors(), std::vector<std::string>{c.error});
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelsLayoutTest, TheCountDrawWalksPercentWeights) {
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    // Reads the number that getRandomIndex will draw; seeding again before the call makes it draw
    // the same one.
    const int r = engine::Random::Range(0, 100);
    engine::Random::InitState(seed);
    // Weights add up from the left: 0 to 19 gives index 1, 20 to 59 gives 2, the rest 3. Index 0
    // has no weight and cannot come up.
    EXPECT_EQ(logic().getRandomIndex({0, 20, 40, 40}), r < 20 ? 1 : r < 60 ? 2 : 3) << r;
    engine::Random::InitState(seed);
    // These weights reach only 60, so a draw of 75 passes both and returns 2, the size of the
    // list.
    EXPECT_EQ(logic().getRandomIndex({30, 30}), r < 30 ? 0 : r < 60 ? 1 : 2) << r;
  }
  EXPECT_EQ(logic().getRandomIndex({}), 0);
  EXPECT_EQ(logic().getRandomIndex({100}), 0);
}

TEST_F(LevelsLayoutTest, TheGridCheckCountsNodesAndColumns) {
  LevelGrid grid{};
  for (int col = 0; col < kLevelCols; ++col)
    for (int row = 0; row < 3; ++row) grid[col][row].valid = true;  // 36 nodes, 3 a column
  EXPECT_TRUE(logic().checkAllNodes(grid));
  // 34 nodes are still within the total, so it is the column rule that fails here.
  grid[5][0].valid = grid[5][1].valid = false;
  EXPECT_FALSE(logic().checkAllNodes(grid));  // column 5 holds one
  grid[5][0].valid = true;
  EXPECT_TRUE(logic().checkAllNodes(grid));
  // Column 5 was left with two nodes, so 35 + 24 = 59, over the limit of 48 while every column has
  // enough.
  for (int col = 0; col < kLevelCols; ++col) grid[col][3].valid = grid[col][4].valid = true;  // 59 nodes
  EXPECT_FALSE(logic().checkAllNodes(grid));
}
