// Entering and finishing map nodes: the reseed, the screens a node opens, the next column, the boss.
#include <climits>

#include "platform/player_prefs.h"
#include "platform/random.h"
#include "run/levels_world.h"

using namespace levels_test;
using modules::levels::kLevelCols;
using modules::levels::kLevelRows;

namespace {

// Tests a node's life on a hand-made map, without the random layout. enterNode takes an enterable
// node, records its index, reseeds the generator from littleRand and opens the node's screen or
// fight. NodeFinish then works from that index alone: it marks the node finished, moves enterable
// on to its successors or the boss, announces and saves. The events and opened lists of the base
// fixture show what was sent out.
struct LevelsNodeTest : LevelsWorld {
  // Every cell valid except those listed, column 0 enterable.
  LevelsNodeTest() {
    LevelGrid grid{};
    for (int col = 0; col < kLevelCols; ++col)
      for (int row = 0; row < kLevelRows; ++row)
        grid[col][row] = NodeVo{.valid = true, .row = row, .col = col, .littleRand = 0.25f, .enterable = col == 0};
    model().levelLayoutData = grid;
    model().levelBoss = NodeVo{.valid = true, .col = NodeVo::kBossCol, .evnetType = 7, .evnetParam = 9};
  }
  // Refers into the stored map, so it must not be used once finishing the boss has dropped that
  // map.
  NodeVo& cell(int col, int row) { return (*model().levelLayoutData)[col][row]; }
  // Lists cells by column, then by row; expected lists must follow this order.
  std::vector<std::pair<int, int>> enterableCells() {
    std::vector<std::pair<int, int>> cells;
    for (const auto& column : *model().levelLayoutData)
      for (const NodeVo& node : column)
        if (node.enterable) cells.emplace_back(node.col, node.row);
    return cells;
  }
  // Sets the index by hand in place of enterNode, so a node in any column can be finished without
  // playing up to it.
  void finish(int col, int row) {
    model().currentNodeIndex = {col, row};
    logic().NodeFinish();
  }
};

constexpr const char* kShow = "SHOW_MAIN_VIEW";
constexpr const char* kHide = "HIDE_MAIN_VIEW";
// Not a command: the label the test's own battle loader writes into opened.
constexpr const char* kFight = "loadBattle";

}  // namespace

TEST_F(LevelsNodeTest, ANodeLeadsToItsValidNeighboursOfTheNextColumn) {
  struct Case {
    int col, row;
    std::vector<std::pair<int, int>> next;
  };
  // Takes away the same-row successor of (5, 3), leaving only (6, 4).
  cell(6, 3).valid = false;
  const Case cases[] = {
      {3, 2, {{4, 2}, {4, 3}}},  // odd columns lead to the same row and the one below
      {4, 0, {{5, 0}}},          // even columns to the row above, which row 0 lacks
      {4, 3, {{5, 2}, {5, 3}}},
      {3, 6, {{4, 6}}},
      {5, 3, {{6, 4}}},  // [6, 3] is not on the map
      {11, 2, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> next;
    for (const NodeVo& node : logic().getNextNode(*model().levelLayoutData, cell(c.col, c.row)))
      next.emplace_back(node.col, node.row);
    EXPECT_EQ(next, c.next) << c.col << "," << c.row;
  }
}

TEST_F(LevelsNodeTest, FinishingANodeOpensTheNextColumnAnnouncesItAndSavesTheRun) {
  // (3, 2) leads to rows 2 and 3 of column 4, so with row 3 gone only (4, 2) may open. The seven
  // cells of column 0 must close as well.
  cell(4, 3).valid = false;
  finish(3, 2);
  EXPECT_EQ(enterableCells(), (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_TRUE(cell(3, 2).isFinished);
  EXPECT_EQ(model().currentNodeIndex, (modules::levels::LevelsModel::NodeIndex{3, 2}));
  EXPECT_EQ(events, std::vector<std::string>{"FinishLevelNode"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsCurrentNodeIndexX"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsCurrentNodeIndexY"), 2);

  finish(4, 0);
  EXPECT_EQ(enterableCells(), (std::vector<std::pair<int, int>>{{5, 0}}));
  EXPECT_FALSE(model().levelBoss.enterable);

  // Column 11 is the last, so no cell opens and the boss does instead.
  finish(11, 4);
  EXPECT_TRUE(enterableCells().empty());
  EXPECT_TRUE(model().levelBoss.enterable);
  EXPECT_TRUE(cell(11, 4).isFinished);
}

TEST_F(LevelsNodeTest, FinishingTheBossEndsTheChapterAndLeavesTheStoredMapAsItWas) {
  finish(11, 0);
  // Taken after the last column's save, to show that finishing the boss writes nothing: the
  // chapter in memory becomes 2 while the stored one stays 1.
  const std::string storedMap = engine::PlayerPrefs::GetString("Levels");
  finish(NodeVo::kBossCol, 0);
  EXPECT_EQ(model().currentChapter, 2);
  EXPECT_FALSE(model().levelLayoutData);
  EXPECT_FALSE(model().levelBoss.enterable);
  EXPECT_EQ(model().currentNodeIndex, (modules::levels::LevelsModel::NodeIndex{-1, -1}));
  EXPECT_EQ(events, std::vector<std::string>(2, "FinishLevelNode"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Levels"), storedMap);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsChapter"), 1);
}

TEST_F(LevelsNodeTest, WithoutAnEnteredNodeFinishingDoesNothing) {
  // The index is still (-1, -1), which means no node has been entered.
  logic().NodeFinish();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Levels"));
  EXPECT_EQ(enterableCells().size(), 7u);
}

TEST_F(LevelsNodeTest, AnIndexOffTheMapIsReportedAndChangesNothing) {
  // Column 12 is one past the last and is not the boss's column either.
  finish(12, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(enterableCells().size(), 7u);
  EXPECT_EQ(log.errors(),
            std::vector<std::string>{"cannot finish map node (12, 0) of chapter 1: it is not on the map"});
}

TEST_F(LevelsNodeTest, EnteringANodeOpensWhatItHolds) {
  struct Case {
    int type;
    std::vector<Opened> opened;
  };
  // The order of commands is part of the check: type 4 shows its screen before hiding the map,
  // type 6 does the reverse, and the shop leaves the map up.
  const int map = ModuleEnum::Levels;
  const Case cases[] = {
      {1, {{kHide, map, {}}, {kFight, 1, {33}}}},
      {7, {{kHide, map, {}}, {kFight, 7, {33}}}},
      {3, {{kHide, map, {}}, {kShow, ModuleEnum::Rest, {}}}},
      {4, {{kShow, ModuleEnum::Adventure, {33}}, {kHide, map, {}}}},
      {5, {{kShow, ModuleEnum::Shop, {}}}},
      {6, {{kHide, map, {}}, {kShow, ModuleEnum::Adventure, {33}}}},
      {8, {{kHide, map, {}}, {kShow, ModuleEnum::Adventure, {33}}}},
      {9, {{kHide, map, {}}, {kShow, ModuleEnum::Adventure, {33}}}},
      {10, {{kHide, map, {}}, {kShow, ModuleEnum::Adventure, {33}}}},
      {2, {}},
      {0, {}},
  };
  // Replaces the real fight start with a record of its type and group.
  r3::shared::ModulesExtension::battleLoader() = [this](std::int32_t type, std::int32_t group) {
    opened.push_back({kFight, type, {group}});
  };
  for (const Case& c : cases) {
    opened.clear();
    // A copy of a column 0 cell, which is enterable, so each case is accepted and the map itself
    // stays unchanged.
    NodeVo node = cell(0, 3);
    node.evnetType = c.type;
    node.evnetParam = 33;
    logic().enterNode(node);
    EXPECT_EQ(opened, c.opened) << "type " << c.type;
    // The index is set even for types 0 and 2, which open nothing.
    EXPECT_EQ(model().currentNodeIndex, (modules::levels::LevelsModel::NodeIndex{0, 3}));
  }
}

TEST_F(LevelsNodeTest, EnteringReseedsFromTheNodeSoAReplayDrawsTheSame) {
  const auto drawsAfterEntering = [this](const NodeVo& node) {
    logic().enterNode(node);
    return std::vector<float>{engine::Random::value(), engine::Random::value()};
  };
  NodeVo node = cell(0, 1);
  // 0.625 is exact in binary, so the seed below can be written as a whole number.
  node.littleRand = 0.625f;
  const std::vector<float> first = drawsAfterEntering(node);
  engine::Random::InitState(1342177280);  // 0.625 × 2^31
  EXPECT_EQ(first, (std::vector<float>{engine::Random::value(), engine::Random::value()}));
  EXPECT_EQ(drawsAfterEntering(node), first);

  // 1 × 2^31 is 2147483648, one more than INT_MAX, and comes out as INT_MIN.
  node.littleRand = 1;  // the top of the seed range wraps instead of overflowing
  const std::vector<float> top = drawsAfterEntering(node);
  engine::Random::InitState(INT_MIN);
  EXPECT_EQ(top, (std::vector<float>{engine::Random::value(), engine::Random::value()}));
}

TEST_F(LevelsNodeTest, ANodeThatIsNotEnterableIsIgnored) {
  engine::Random::InitState(9);
  const NodeVo later = cell(2, 2);
  logic().enterNode(later);
  // The fixture's boss is not enterable until a node of the last column is finished.
  logic().enterNode(model().levelBoss);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(model().currentNodeIndex, (modules::levels::LevelsModel::NodeIndex{-1, -1}));
  // The first value after seed 9 shows that a refused node neither reseeds nor draws.
  const float next = engine::Random::value();
  engine::Random::InitState(9);
  EXPECT_EQ(engine::Random::value(), next);
}
