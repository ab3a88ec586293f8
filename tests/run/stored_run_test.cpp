// A stored run that cannot be continued, as unreadable text or as an impossible hero or map: the
// start menu sets it aside under "<key>.damaged", names the key and the problem in the log, opens
// role creation instead of the run and leaves the progress record as it was.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "passport_world.h"
#include "platform/player_prefs.h"

namespace passporttest {
namespace {

using Json = nlohmann::json;

// Compared as raw text after each start, so even a rewrite with the same meaning would show. 5555
// is not among the cards this fixture adds.
constexpr const char* kGotCards = "[1001,1002,3001,5555]";

// storeRun writes a complete run through the modules' own save code, and a case then breaks a
// single thing in it, through edit or by overwriting a key. What gets reported can therefore be
// traced to that one change.
class StoredRunTest : public PassportWorld {
 protected:
  // These are the table entries the sound run refers to. The damage cases rely on role 9, cards
  // 4242 and 4243 and chapter 7 having no entry, so adding those here would make the damaged runs
  // valid.
  StoredRunTest() {
    role(1, 0);
    for (std::int32_t id : {1001, 1002, 3001}) BaseData::CardBaseMap[id].ID = id;
    BaseData::LevelsBaseMap[1] = {LevelsBaseVo{}};
  }

  // A run that can be continued: a hero of role 1 on chapter 1's map, standing on node (0, 1).
  void storeRun() {
    modules::topinfo::TopInfoModel& run = *topInfo->model;
    run.roleJobID = 1;
    run.hp = 20;
    run.hpMax = 40;
    run.money = 7;
    run.myCards = {1001, 1002};
    run.magicWeapons = {3001};
    run.personality = {1, -2, 3};
    modules::levels::LevelsModel& map = *levels->model;
    // The layout is optional and has to be created before it can be filled. Every node then gets a
    // type, because type 0 counts as unknown and would make the run itself damaged.
    map.levelLayoutData.emplace();
    for (auto& column : *map.levelLayoutData)
      for (modules::levels::NodeVo& node : column) node.evnetType = 1;
    (*map.levelLayoutData)[0][1].valid = true;
    map.levelBoss.evnetType = 7;
    map.currentNodeIndex = {0, 1};
    map.currentChapter = 1;
    ModulesManager::saveModel();
    // Written after the save, so that these exact texts are what the store holds when the start
    // menu runs.
    engine::PlayerPrefs::SetString("PP_GotCards", kGotCards);
    engine::PlayerPrefs::SetString("PP_StageClearedRoles", "[2]");
    engine::PlayerPrefs::Save();
  }
  // Changes one part of a stored JSON value and leaves the rest as it was saved. The key must hold
  // valid JSON already, since parse throws otherwise.
  static void edit(const char* key, const std::function<void(Json&)>& change) {
    Json stored = Json::parse(engine::PlayerPrefs::GetString(key));
    change(stored);
    engine::PlayerPrefs::SetString(key, stored.dump());
  }
};

TEST_F(StoredRunTest, AStoredRunThatCannotGoOnIsSetAsideAndANewOneOffered) {
  struct Case {
    const char* key;                       // where the damage is stored
    std::function<void()> damage;          // what the outside did to the store
    std::string problem;                   // the log's words after "the stored run is set aside: "
  };
  // The returned function runs long after this call, so it captures by copy. Copying the pointers
  // is enough because they point to string literals.
  const auto text = [](const char* key, const char* stored) {
    return [=] { engine::PlayerPrefs::SetString(key, stored); };
  };
  // The inner lambda may capture by reference, since edit runs it before returning. The outer one
  // is kept in the case table and needs its own copy of the value.
  const auto member = [](const char* key, const char* name, Json value) {
    return [=] { edit(key, [&](Json& j) { j[name] = value; }); };
  };
  const std::string run = "the stored \"TopInfo\" ";
  // The HP cases sit around the range 1 to hpMax, with 41 just above the 40 that storeRun sets.
  // The case with hpMax 0 still holds 20 HP and reports the maximum, so the maximum is judged
  // before the current HP. An empty object reports the role first, as its missing role reads as
  // -1. In the last case only X is changed, and the 1 in the message is the Y that storeRun saved.
  const Case cases[] = {
      {"TopInfo", text("TopInfo", "{hp: 1"), run + "is not JSON: "},
      {"TopInfo", text("TopInfo", "{}"), run + "names the role -1, which is not in the role table"},
      {"TopInfo", member("TopInfo", "roleJobID", 9), run + "names the role 9, which is not in the role table"},
      {"TopInfo", member("TopInfo", "hp", 0), run + "holds 0 HP of a maximum of 40"},
      {"TopInfo", member("TopInfo", "hp", -3), run + "holds -3 HP of a maximum of 40"},
      {"TopInfo", member("TopInfo", "hp", 41), run + "holds 41 HP of a maximum of 40"},
      {"TopInfo", member("TopInfo", "hpMax", 0), run + "holds a maximum HP of 0"},
      {"TopInfo", member("TopInfo", "hp", 1e10), run + "member \"hp\" holds 10000000000.0, not a whole number"},
      {"TopInfo", member("TopInfo", "myCards", nullptr), run + "holds an empty deck"},
      {"TopInfo", member("TopInfo", "myCards", {1001, 4242}), run + "deck holds the card 4242, which is not in the card table"},
      {"TopInfo", member("TopInfo", "magicWeapons", {4243}),
       run + "magic weapons hold the card 4243, which is not in the card table"},
      {"TopInfo", member("TopInfo", "money", 1000000000), run + "holds 1000000000 money, beyond -999999999..999999999"},
      {"TopInfo", member("TopInfo", "personality", {0, -100000, 0}),
       run + "personality axis 1 holds -100000, beyond -99999..99999"},
      {"LevelsChapter", [] { engine::PlayerPrefs::SetInt("LevelsChapter", 7); },
       "the stored \"LevelsChapter\" is chapter 7, which has no map records"},
      {"LevelsBoss", member("LevelsBoss", "evnetType", 0),
       "the stored \"LevelsBoss\" is of the node type 0, which is no known type"},
      {"Levels", [] { edit("Levels", [](Json& j) { j[1]["evnetType"] = 99; }); },
       "the stored \"Levels\" node 1 is of the node type 99, which is no known type"},
      {"Levels", text("Levels", "[1, 2]"), "the stored \"Levels\" is not 84 map nodes"},
      {"LevelsCurrentNodeIndexX", [] { engine::PlayerPrefs::SetInt("LevelsCurrentNodeIndexX", 20); },
       "the stored \"LevelsCurrentNodeIndexX\" and \"LevelsCurrentNodeIndexY\" name the node (20, 1), which is not "
       "on the map"},
  };
  for (const Case& c : cases) {
    storeRun();
    c.damage();
    // Some keys hold text and others an integer, so the value is read both ways, and the copy set
    // aside has to match in both.
    const std::string damagedText = engine::PlayerPrefs::GetString(c.key);
    const int damagedNumber = engine::PlayerPrefs::GetInt(c.key);
    engine::Log::Capture errors;
    shown.clear();

    startMenu->logic->StartGame();

    ASSERT_FALSE(shown.empty()) << c.problem;
    EXPECT_EQ(shown.back(), (Shown{kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, ModuleEnum::Createrole})) << c.problem;
    // The broken run must also be gone from memory: no role, no map. Otherwise role creation would
    // start on top of half-loaded data.
    EXPECT_FALSE(modules::passport::PassportModel::hasRole()) << c.problem;
    EXPECT_EQ(topInfo->model->roleJobID, -1) << c.problem;
    EXPECT_FALSE(levels->model->levelLayoutData) << c.problem;
    EXPECT_TRUE(passport->logic->runSetAside()) << c.problem;
    const std::string aside = std::string(c.key) + ".damaged";
    EXPECT_EQ(engine::PlayerPrefs::GetString(aside), damagedText) << c.problem;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(aside), damagedNumber) << c.problem;
    const std::vector<std::string> logged = errors.errors();
    const std::string line = "the stored run is set aside: " + c.problem;
    // Only the beginning is compared, because the JSON parser's own words follow "is not JSON: ".
    // The check for an empty list comes first, since front() on an empty vector is undefined.
    EXPECT_TRUE(!logged.empty() && logged.front().rfind(line, 0) == 0) << line << "\nlogged: "
                                                                        << (logged.empty() ? "" : logged.front());
    EXPECT_EQ(engine::PlayerPrefs::GetString("PP_GotCards"), kGotCards) << c.problem;
    EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[2]") << c.problem;
    EXPECT_EQ(passport->model->stageClearedRoles, std::set<std::int32_t>{2}) << c.problem;
    // Copies left over would push the next case with the same key to a numbered name such as
    // "TopInfo.damaged.2", and the checks above would read the older copy.
    for (const char* key : {"TopInfo", "Levels", "LevelsBoss", "LevelsChapter", "LevelsCurrentNodeIndexX",
                            "LevelsCurrentNodeIndexY"})
      engine::PlayerPrefs::DeleteKey(std::string(key) + ".damaged");
  }
}

TEST_F(StoredRunTest, ASoundStoredRunIsEnteredAndNothingIsSetAside) {
  storeRun();
  startMenu->logic->StartGame();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), (Shown{kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, ModuleEnum::MagicWeapon}));
  EXPECT_FALSE(passport->logic->runSetAside());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo.damaged"));
  EXPECT_EQ(topInfo->model->myCards, (std::vector<std::int32_t>{1001, 1002}));
  // Other errors may be logged here; what matters is that the first one is not about a run set
  // aside.
  EXPECT_TRUE(log.errors().empty() || log.errors().front().find("set aside") == std::string::npos);
}

TEST_F(StoredRunTest, ANewRunEndsTheNoticeOfTheRunSetAside) {
  storeRun();
  engine::PlayerPrefs::SetString("TopInfo", "{}");
  EXPECT_TRUE(passport->logic->setAsideDamagedRun());
  EXPECT_FALSE(passport->logic->setAsideDamagedRun());  // nothing is left to set aside
  // The notice outlasts the second call, which found nothing to do. It ends with createRole, not
  // with the next look at the store.
  EXPECT_TRUE(passport->logic->runSetAside());
  BaseData::RoleBaseMap[1].propSn = 30;
  passport->logic->createRole(1, {0, 0, 0});
  EXPECT_FALSE(passport->logic->runSetAside());
}

TEST_F(StoredRunTest, ASecondDamagedCopyIsKeptBesideTheFirst) {
  // Every round stores a sound run again before damaging it. "{}" takes the plain name and "[]"
  // differs from it, so it takes ".2". The third text equals the first copy and adds nothing.
  for (const char* damaged : {"{}", "[]", "{}"}) {
    storeRun();
    engine::PlayerPrefs::SetString("TopInfo", damaged);
    passport->logic->setAsideDamagedRun();
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo.damaged"), "{}");
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo.damaged.2"), "[]");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo.damaged.3"));  // the same text is kept once
}

}  // namespace
}  // namespace passporttest
