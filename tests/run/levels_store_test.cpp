// The stored chapter map: its five keys and texts, the reset on load, and a damaged store.
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/player_prefs.h"
#include "platform/random.h"
#include "run/levels_world.h"

using namespace levels_test;
using modules::levels::LevelsModel;
using modules::levels::LevelsModule;

namespace {

// Starts each test with a map both in memory and in the store. The index, chapter, boss and second
// node get values that differ from those of a reset model, so a member that is lost in saving or
// loading shows up.
struct LevelsStoreTest : LevelsWorld {
  LevelsStoreTest() {
    // The seed is set before the layout so that whatever the layout draws from this generator is
    // the same in every run.
    engine::Random::InitState(11);
    logic().LayoutLevels();
    model().currentNodeIndex = {3, 5};
    model().currentChapter = 2;
    // Row, finished flag and valid flag are left at their defaults and show up as 0 and false in
    // the stored text. 0.5 and 0.75 are exact in binary, so they are printed without rounding
    // digits.
    model().levelBoss =
        NodeVo{.col = NodeVo::kBossCol, .littleRand = 0.5f, .evnetType = 7, .evnetParam = 9, .enterable = true};
    (*model().levelLayoutData)[0][1].isFinished = true;
    (*model().levelLayoutData)[0][1].littleRand = 0.75f;
    // The edits above touch memory only; without this save the store would not hold them.
    levels->saveModel();
  }
};

}  // namespace

// The texts can be compared literally because nlohmann::json sorts object members by name,
// whatever order they were set in.
TEST_F(LevelsStoreTest, TheMapIsStoredColumnByColumnUnderFiveKeys) {
  EXPECT_EQ(engine::PlayerPrefs::GetString("LevelsBoss"),
            R"({"col":999,"enterable":true,"evnetParam":9,"evnetType":7,"isFinished":false,"littleRand":0.5,)"
            R"("row":0,"valid":false})");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsCurrentNodeIndexX"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsCurrentNodeIndexY"), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsChapter"), 2);
  const nlohmann::json grid = nlohmann::json::parse(engine::PlayerPrefs::GetString("Levels"));
  // 12 columns of 7 rows, stored one column after another: the index is column * 7 + row. Index 1
  // is column 0, row 1, and index 83 = 11 * 7 + 6 is column 11, row 6.
  ASSERT_EQ(grid.size(), 84u);
  const NodeVo second = (*model().levelLayoutData)[0][1];
  // Type, parameter and valid flag come from the layout, so they are read from the model; the
  // finished flag and 0.75 were set by the fixture.
  EXPECT_EQ(grid[1].dump(), "{\"col\":0,\"enterable\":true,\"evnetParam\":" + std::to_string(second.evnetParam) +
                                ",\"evnetType\":" + std::to_string(second.evnetType) +
                                ",\"isFinished\":true,\"littleRand\":0.75,\"row\":1,\"valid\":" +
                                (second.valid ? "true" : "false") + "}");
  EXPECT_EQ(grid[83]["col"], 11);
  EXPECT_EQ(grid[83]["row"], 6);
}

TEST_F(LevelsStoreTest, LoadingGivesBackTheSavedModel) {
  const LevelsModel saved = model();
  // Wiped first, so that the values compared below can only have come from the store.
  model() = LevelsModel{};
  levels->loadModel();
  EXPECT_EQ(model().levelLayoutData, saved.levelLayoutData);
  EXPECT_EQ(model().levelBoss, saved.levelBoss);
  EXPECT_EQ(model().currentNodeIndex, saved.currentNodeIndex);
  EXPECT_EQ(model().currentChapter, 2);
}

// A reset model has no grid, a boss node with nothing but its column, the index {-1, -1} and
// chapter 1. Saving such a model must write no key at all, or the chapter would be stored without
// a map.
TEST_F(LevelsStoreTest, WithoutAStoredMapLoadingResetsAndSavingWritesNothing) {
  levels->clearModel();
  for (const char* key :
       {"Levels", "LevelsBoss", "LevelsCurrentNodeIndexX", "LevelsCurrentNodeIndexY", "LevelsChapter"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  levels->loadModel();
  EXPECT_FALSE(model().levelLayoutData);
  EXPECT_EQ(model().levelBoss, (NodeVo{.col = NodeVo::kBossCol}));
  EXPECT_EQ(model().currentNodeIndex, (LevelsModel::NodeIndex{-1, -1}));
  EXPECT_EQ(model().currentChapter, 1);
  levels->saveModel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Levels"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LevelsChapter"));
}

namespace {

// Loads the stored map, which must fail with `error`; the model stays reset, and the stored text
// stays where it was and is kept aside under "<key>.damaged".
void expectRefused(LevelsModule& levels, const char* key, const std::string& error) {
  // Taken before loading, to be compared afterwards with both the untouched key and the copy set
  // aside.
  const std::string damaged = engine::PlayerPrefs::GetString(key);
  try {
    levels.loadModel();
    ADD_FAILURE() << key << " " << damaged << " was read";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), error);
  }
  EXPECT_FALSE(levels.model->levelLayoutData) << error;
  EXPECT_EQ(levels.model->currentChapter, 1) << error;
  EXPECT_EQ(engine::PlayerPrefs::GetString(key), damaged) << error;
  EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(key) + ".damaged"), damaged) << error;
  // Removed so that the next case cannot pass on the copy left by this one.
  engine::PlayerPrefs::DeleteKey(std::string(key) + ".damaged");
}

}  // namespace

TEST_F(LevelsStoreTest, ADamagedStoredMapFailsNamingItsKeyAndIsKeptAside) {
  struct Case {
    const char* key;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"Levels", "[1, 2]", "the stored \"Levels\" is not 84 map nodes"},
      {"Levels", "{{", "the stored \"Levels\" is not JSON"},
      {"LevelsBoss", "not a node", "the stored \"LevelsBoss\" is not JSON"},
      {"LevelsBoss", "[]", "the stored \"LevelsBoss\" is not a map node"},
  };
  for (const Case& c : cases) {
    // Rewrites all the keys with good values, which also repairs the key damaged by the previous
    // case; each case thus has a single damaged key.
    levels->saveModel();
    engine::PlayerPrefs::SetString(c.key, c.text);
    expectRefused(*levels, c.key, c.error);
    // The refused load left no grid, and saving without a grid writes nothing. An empty grid is
    // put in so that the next round's saveModel really replaces the damaged text.
    model().levelLayoutData = LevelGrid{};
  }
}

// Each case changes one member of an otherwise good map. 1e10 is refused although it has no
// fraction, because JSON holds it as a floating-point number. 4294967297 is 2^32 + 1 and would
// turn into 1 if it were cut to 32 bits, so the range has to be checked before narrowing.
TEST_F(LevelsStoreTest, ANodeWithAMissingWrongOrOutOfRangeMemberFailsNamingTheNodeAndMember) {
  const struct {
    const char* key;
    int node;  // -1: the boss
    const char* member;
    std::optional<nlohmann::json> value;  // none: the member is missing
    std::string error;
  } cases[] = {
      {"Levels", 40, "enterable", std::nullopt, "the stored \"Levels\" node 40 has no member \"enterable\""},
      {"Levels", 0, "valid", "yes", "the stored \"Levels\" node 0 member \"valid\" holds \"yes\", not true or false"},
      {"Levels", 40, "row", 1e10, "the stored \"Levels\" node 40 member \"row\" holds 10000000000.0, not a whole number"},
      {"Levels", 3, "evnetType", 4294967297LL,
       "the stored \"Levels\" node 3 member \"evnetType\" holds 4294967297, outside -2147483648..2147483647"},
      {"Levels", 0, "littleRand", 1e300,
       "the stored \"Levels\" node 0 member \"littleRand\" holds 1e+300, not a number from 0 to 1"},
      {"LevelsBoss", -1, "evnetParam", 1.02e20,
       "the stored \"LevelsBoss\" member \"evnetParam\" holds 1.02e+20, not a whole number"},
      {"LevelsBoss", -1, "littleRand", -0.5,
       "the stored \"LevelsBoss\" member \"littleRand\" holds -0.5, not a number from 0 to 1"},
  };
  for (const auto& c : cases) {
    // Laid out afresh in each round, because the refused load of the round before left the model
    // without a grid to save.
    engine::Random::InitState(11);
    logic().LayoutLevels();
    levels->saveModel();
    nlohmann::json stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(c.key));
    // A reference into `stored`, so the edit below ends up in the text dumped afterwards. The boss
    // is stored as a single object, not in an array, hence the root itself for -1.
    nlohmann::json& node = c.node < 0 ? stored : stored[static_cast<std::size_t>(c.node)];
    if (c.value)
      node[c.member] = *c.value;
    else
      node.erase(c.member);
    engine::PlayerPrefs::SetString(c.key, stored.dump());
    expectRefused(*levels, c.key, c.error);
  }
}
