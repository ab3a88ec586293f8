// Whole runs through the services: from role creation over every kind of node to the boss and back
// to the start menu, and a run continued after a restart at the node it was saved at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "platform/player_prefs.h"
#include "run_stand.h"

namespace runtest {
namespace {

class WholeRunTest : public RunStand {
 protected:
  static modules::topinfo::TopInfoModel& run() { return *ModulesManager::topInfo->model; }
  static const modules::levels::LevelsModel& map() { return *ModulesManager::levels->model; }
  static bool stored(const char* key) { return engine::PlayerPrefs::HasKey(key); }

  // The chest pictures of the treasure on show.
  static std::array<std::int32_t, 4> chestPictures() {
    std::array<std::int32_t, 4> pictures{};
    for (std::size_t i = 0; i < pictures.size(); ++i)
      pictures[i] = ModulesManager::treasure->model->loots[i].randBgIndex;
    return pictures;
  }
};

TEST_F(WholeRunTest, ARunGoesFromRoleCreationOverEveryKindOfNodeToTheBossAndBackToTheStartMenu) {
  EXPECT_EQ(lastShown(), ModuleEnum::START_MENU);
  startOrContinue();
  createRoleWithTraits(4);  // the fourth trait pushes the first one out
  ASSERT_TRUE(stored("TopInfo"));
  EXPECT_EQ(run().personality, createdPersonality);
  EXPECT_GT(createdPersonality[0], 0);
  ASSERT_TRUE(map().levelLayoutData) << "the map is laid out when it is shown";
  EXPECT_EQ(lastShown(), ModuleEnum::MagicWeapon);

  std::vector<std::int32_t> kinds;
  for (int node = 0; node < kNodesInARun && runOver.empty(); ++node) {
    kinds.push_back(nextNode().evnetType);
    ASSERT_NO_FATAL_FAILURE(playNextNode());
    if (node < kNodesInARun - 1) {
      EXPECT_TRUE(stored("TopInfo")) << "saved after node " << node;
      EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelsCurrentNodeIndexX"), node) << "saved after node " << node;
    }
  }
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 6, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 7}));

  // Two fights, each with a card picked and 30 money; the event's 10; the shop's card; four chests of 5.
  EXPECT_EQ(run().myCards.size(), 5u + 2u + 1u);
  EXPECT_GE(run().money, 100 + 60 + 10 + 20 - 40);
  EXPECT_LE(run().money, 100 + 60 + 10 + 20 - 30);
  EXPECT_EQ(run().hp, run().hpMax);
  const std::set<std::int32_t>& got = passport.model->gotCards;
  EXPECT_TRUE(got.contains(kStrike) && got.contains(11) && got.contains(12));

  // The boss fell and the map was shown for chapter 2, which has no records: the run is won and over.
  EXPECT_EQ(runOver, (std::vector<bool>{true}));
  EXPECT_EQ(passport.model->stageClearedRoles, (std::set<std::int32_t>{1}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[1]");
  for (const char* key : {"TopInfo", "Levels", "LevelsBoss", "LevelsChapter", "Drug"}) EXPECT_FALSE(stored(key)) << key;

  passport.logic->runEnd.leave();  // the run-end screen's button
  EXPECT_EQ(lastShown(), ModuleEnum::START_MENU);
  EXPECT_EQ(run().roleJobID, -1);
  EXPECT_FALSE(map().levelLayoutData);
  EXPECT_EQ(map().currentChapter, 1);
  startOrContinue();
  EXPECT_EQ(lastShown(), ModuleEnum::Createrole);  // a new run; the progress stays
  EXPECT_EQ(passport.model->stageClearedRoles, (std::set<std::int32_t>{1}));
  EXPECT_TRUE(passport.model->gotCards.contains(11));
}

TEST_F(WholeRunTest, AfterARestartTheRunContinuesFromTheNodeItWasSavedAt) {
  startOrContinue();
  createRoleWithTraits(2);
  for (int node = 0; node < 3; ++node) ASSERT_NO_FATAL_FAILURE(playNextNode());  // fight, event, shop
  ModulesManager::shop->model->recoverCount = 2;

  const modules::levels::LevelsModel savedMap = map();
  const modules::topinfo::TopInfoModel savedRun = run();
  const NodeVo treasureNode = nextNode();
  ASSERT_EQ(treasureNode.evnetType, static_cast<std::int32_t>(LevelEventType::TREASURE));

  // Into the treasure, all four chests taken, and the program ends before the node is finished.
  ModulesManager::levels->logic->enterNode(treasureNode);
  openTheChests();
  const std::array<std::int32_t, 4> picturesBefore = chestPictures();
  EXPECT_EQ(run().money, savedRun.money + 20);
  boot();

  EXPECT_EQ(lastShown(), ModuleEnum::START_MENU);
  startOrContinue();  // Continue: the stored run is entered
  EXPECT_EQ(lastShown(), ModuleEnum::MagicWeapon);
  EXPECT_EQ(run().money, savedRun.money);  // the chests were never saved
  EXPECT_EQ(run().myCards, savedRun.myCards);
  EXPECT_EQ(run().hp, savedRun.hp);
  EXPECT_EQ(run().personality, savedRun.personality);
  EXPECT_EQ(map().levelLayoutData, savedMap.levelLayoutData);
  EXPECT_EQ(map().currentNodeIndex, savedMap.currentNodeIndex);
  EXPECT_EQ(nextNode(), treasureNode);
  // What lives only while the program runs starts afresh.
  EXPECT_EQ(ModulesManager::shop->model->recoverCount, 0);
  EXPECT_TRUE(ModulesManager::adventure->model->weightCostedMap.empty());

  // The same node reseeds the same: the same chests come up.
  ModulesManager::levels->logic->enterNode(nextNode());
  openTheChests();
  EXPECT_EQ(chestPictures(), picturesBefore);
  kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute();
  EXPECT_EQ(run().money, savedRun.money + 20);
  for (int node = 4; node < kNodesInARun; ++node) ASSERT_NO_FATAL_FAILURE(playNextNode());
  EXPECT_EQ(runOver, (std::vector<bool>{true}));
}

TEST_F(WholeRunTest, AFightWithAFollowUpEventFinishesItsNodeOnlyWhenTheEventCloses) {
  BaseData::BattleMapBaseMap[kGroup].front().RandomEventBase = 401;
  startOrContinue();
  createRoleWithTraits(0);
  const NodeVo fightNode = nextNode();
  ModulesManager::levels->logic->enterNode(fightNode);
  ASSERT_NO_FATAL_FAILURE(winFight());
  leaveTheLoot();  // nothing taken: the loot is forfeited

  EXPECT_EQ(lastShown(), ModuleEnum::Adventure);
  EXPECT_EQ(ModulesManager::adventure->model->currentDialogueId, 401);
  EXPECT_EQ(nodesFinished, 0u);
  EXPECT_EQ(run().money, 100);
  EXPECT_EQ(run().myCards.size(), 5u);

  ModulesManager::adventure->logic->clickOption(0);  // +10 money, and the event ends
  EXPECT_EQ(nodesFinished, 1u);
  EXPECT_EQ(lastShown(), ModuleEnum::Levels);
  EXPECT_EQ(run().money, 110);
  EXPECT_TRUE(map()
                  .levelLayoutData->at(static_cast<std::size_t>(fightNode.col))[static_cast<std::size_t>(fightNode.row)]
                  .isFinished);
  EXPECT_EQ(nextNode().col, 1);
}

TEST_F(WholeRunTest, ALostFightEndsTheRunAndLeavesNothingToContinue) {
  skillRecord(201, {100});  // a monster that hits for more than the hero has
  monsterRecord(2, 50, 201);
  fightOf({2});
  startOrContinue();
  createRoleWithTraits(0);
  const std::set<std::int32_t> gotBefore = passport.model->gotCards;

  ModulesManager::levels->logic->enterNode(nextNode());
  ASSERT_TRUE(stepUntil([this] { return model.battleTurnState == BattleTurnState::MY_TURN && handDrawn(); }));
  ASSERT_TRUE(endTurn());
  ASSERT_EQ(outcomes, (std::vector<bool>{false}));
  EXPECT_EQ(runOver, (std::vector<bool>{false}));
  EXPECT_FALSE(stored("TopInfo"));
  EXPECT_EQ(passport.model->gotCards, gotBefore);
  EXPECT_EQ(nodesFinished, 0u);

  passport.logic->runEnd.leave();
  EXPECT_EQ(lastShown(), ModuleEnum::START_MENU);
  boot();  // nothing brings the lost run back
  EXPECT_FALSE(modules::passport::PassportModel::hasRole());
  startOrContinue();
  EXPECT_EQ(lastShown(), ModuleEnum::Createrole);
}

}  // namespace
}  // namespace runtest
