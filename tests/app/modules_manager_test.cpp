/*
 * Checks the global list of game modules: what init puts in it and in which order, how loading,
 * saving and clearing run through it, and how a show request finds its module. The list is static,
 * so the fixture fills it before each test and empties it afterwards. Tests reach into the list to
 * add recording modules, whose notes reveal the order of the calls. The last test counts event
 * listeners to show that destroyed modules leave none behind.
 */
#include "frame/modules_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/battle_module.h"
#include "frame/commands.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "rewards/battle_loots_module.h"
#include "rewards/shop_module.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/top_info_module.h"
#include "support/test_game.h"

using kestrel::ui::basic::BaseModule;

namespace {

// The modules live in static storage but listen on the dispatchers of `game`. The destructor body
// runs before the members are destroyed, so removeAll lets the modules unsubscribe while those
// dispatchers still exist.
struct ModulesManagerTest : ::testing::Test {
  testsupport::TestGame game;
  testsupport::CleanDispatchers& dispatchers = game.dispatchers;
  engine::Log::Capture log;  // no packs here: the tip layer's show fails and logs it

  ModulesManagerTest() { ModulesManager::init(); }
  ~ModulesManagerTest() override { ModulesManager::removeAll(); }
};

// Stands in a module whose stored data cannot be read, and records the calls it gets.
struct RecordingModule : BaseModule {
  // Points at a vector in the test body, which ends before the fixture removes the modules. A call
  // must therefore not be recorded after the body is done.
  std::vector<std::string>* calls;
  std::string name;
  bool failLoad = false;
  RecordingModule(std::vector<std::string>* calls, std::string name, bool failLoad)
      : calls(calls), name(std::move(name)), failLoad(failLoad) {}
  // The call is noted before the throw, so a failed load still shows up in the list.
  void loadModel() override {
    calls->push_back("load " + name);
    if (failLoad) throw std::runtime_error("Drug: stored text is not JSON");
  }
  // The module's name doubles as its key in the store, which lets a test look up what each
  // recorder wrote.
  void saveModel() override {
    calls->push_back("save " + name);
    engine::PlayerPrefs::SetString(name, "saved");
  }
  void clearModel() override {
    calls->push_back("clear " + name);
    engine::PlayerPrefs::DeleteKey(name);
  }
};

}  // namespace

TEST_F(ModulesManagerTest, CreatesTheSeventeenModulesInRegistryOrder) {
  struct Expected {
    int id;
    const char* prefab;
    std::vector<std::string> refRes;
  };
  // Rows are in creation order, which is not ID order: 4 comes before 3. The two rows with ID 0
  // and no prefab are modules without a panel, and no row has ID 8.
  const std::vector<Expected> expected = {{1, "startMenuView", {}},
                                          {2, "startMenuPanel", {}},
                                          {4, "LevelsPanel", {}},
                                          {3, "createRolePanel", {}},
                                          {5, "battlePanel", {}},
                                          {6, "TopInfoPanel", {}},
                                          {7, "TipManager", {}},
                                          {0, nullptr, {}},
                                          {0, nullptr, {}},
                                          {9, "RestPanel", {"battle.abd"}},
                                          {10, "ShopPanel", {}},
                                          {11, "AdventurePanel", {"battle.abd"}},
                                          {12, "TreasurePanel", {}},
                                          {13, "SettingPanel", {}},
                                          {14, "PauseGamePanel", {}},
                                          {15, "BaoluPanel", {}},
                                          {16, "BattleLootsPanel", {}}};
  ASSERT_EQ(ModulesManager::allModules.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const BaseModule& m = *ModulesManager::allModules[i];
    SCOPED_TRACE("module " + std::to_string(i + 1));
    EXPECT_EQ(m.moduleID, expected[i].id);
    EXPECT_EQ(m.prefabName.has_value(), expected[i].prefab != nullptr);
    // The bundle and the event name are compared only for modules with a panel. The event name is
    // built from the ID, so ID 10 gives "InitPanel10".
    if (expected[i].prefab) {
      EXPECT_EQ(*m.prefabName, expected[i].prefab);
      EXPECT_EQ(m.moduleRes, "uires.abd");
      EXPECT_EQ(m.panelInitEvent, "InitPanel" + std::to_string(expected[i].id));
    }
    EXPECT_EQ(m.refRes, expected[i].refRes);
  }
  // The typed shortcuts must point at the very objects the list owns, not at second instances.
  // Index 4 is the fifth row, ID 5, and index 16 the last row, ID 16.
  EXPECT_EQ(ModulesManager::allModules[4].get(), static_cast<BaseModule*>(ModulesManager::battle));
  EXPECT_EQ(ModulesManager::battle->panelInitEvent, "InitPanel5");
  EXPECT_EQ(ModulesManager::allModules[16].get(), static_cast<BaseModule*>(ModulesManager::battleLoots));
  EXPECT_EQ(dispatchers.global.transmitDispatcher, &dispatchers.ui);

  const auto& levels = *ModulesManager::levels->model;
  EXPECT_EQ(levels.currentNodeIndex, (modules::levels::LevelsModel::NodeIndex{-1, -1}));
  EXPECT_EQ(levels.currentChapter, 1);
  // Compared as pointers: the extension has to hand out the model and logic of the top info module
  // itself, so that a change made through one is seen through the other.
  EXPECT_EQ(r3::shared::ModulesExtension::getUserData(), ModulesManager::topInfo->model.get());
  EXPECT_EQ(r3::shared::ModulesExtension::getUserLogic(), ModulesManager::topInfo->logic.get());
}

TEST_F(ModulesManagerTest, AFailingLoadIsLoggedAndTheNextModuleStillLoads) {
  std::vector<std::string> calls;
  auto& all = ModulesManager::allModules;
  // Placed second, so real modules come after the failing one and "last" is reached only if the
  // loop goes on past the exception. Inserting moves the owning pointers, not the modules, so
  // shortcuts such as ModulesManager::battle stay valid.
  all.insert(all.begin() + 1, std::make_unique<RecordingModule>(&calls, "broken", true));
  all.push_back(std::make_unique<RecordingModule>(&calls, "last", false));
  // Started after init, so messages from building the modules are not in this capture.
  engine::Log::Capture loadLog;
  ModulesManager::loadModel();
  EXPECT_EQ(calls, (std::vector<std::string>{"load broken", "load last"}));
  // The recorder was given no module ID, hence the 0 in the message. The exact comparison also
  // means that the real modules load from the empty store without an error.
  EXPECT_EQ(loadLog.errors(),
            (std::vector<std::string>{"loadModel of module 0 failed: Drug: stored text is not JSON"}));
}

TEST_F(ModulesManagerTest, SaveAndClearRunOverEveryModuleAndFlushTheStore) {
  std::vector<std::string> calls;
  auto& all = ModulesManager::allModules;
  all.push_back(std::make_unique<RecordingModule>(&calls, "first", false));
  all.push_back(std::make_unique<RecordingModule>(&calls, "second", false));
  ModulesManager::saveModel();
  // The real modules are saved in the same pass, but only the recorders write to `calls`.
  EXPECT_EQ(calls, (std::vector<std::string>{"save first", "save second"}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("second"), "saved");
  ModulesManager::cleaModel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("first"));
}

TEST_F(ModulesManagerTest, ShowRequestsReachOnlyTheModuleWithThatID) {
  kestrel::ui::ShowViewCmd(ModuleEnum::Shop, "cards").execute();
  EXPECT_EQ(ModulesManager::shop->showTabName, "cards");
  // Every other module must still have an empty tab name. The request goes out to all listeners,
  // so each module has to compare the ID itself.
  for (const auto& m : ModulesManager::allModules) {
    if (m.get() == static_cast<BaseModule*>(ModulesManager::shop)) continue;
    EXPECT_EQ(m->showTabName, "") << int(m->moduleID);
  }

  // A request that matches no module is simply dropped, and the shop keeps "cards" from the
  // request before.
  kestrel::ui::ShowViewCmd(ModuleEnum::MagicWeapon, "nobody").execute();  // no panel has ID 8
  for (const auto& m : ModulesManager::allModules) EXPECT_NE(m->showTabName, "nobody");
}

TEST_F(ModulesManagerTest, ReplacedModulesStopListening) {
  // If the replaced modules still listened, the count below would be 42 instead of 21.
  ModulesManager::init();  // the first set of modules is destroyed
  std::size_t showListeners = dispatchers.global.HandlerMap.at("SHOW_MAIN_VIEW")->size();
  // One per module with a panel (15), one per service that runs the rules of its screen's visit
  // (events, loot, rest site, shop, treasure) and the end of a run, which hears the map being shown.
  EXPECT_EQ(showListeners, 15u + 5u + 1u);
  // Destroying the modules takes their services along. Once the last listener is gone the event's
  // entry itself must disappear from the map, not stay behind as an empty list.
  ModulesManager::allModules.clear();
  EXPECT_FALSE(dispatchers.global.HandlerMap.contains("SHOW_MAIN_VIEW"));
}
