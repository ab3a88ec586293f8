#pragma once
// The battle module with the run state and the progress record it reads, over empty tables that
// each test fills in code; fights are shown on the scene as in the game.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_module.h"
#include "battle/battle_presentation.h"
#include "battle_view/scene_presentation.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "support/test_game.h"

namespace battletest {

// A module whose model and service exist from its construction on.
template <class M>
struct Initialised : M {
  Initialised() { this->init(); }
};

class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() {
    clearTables();
    ModulesManager::passport = &passport;
    ModulesManager::battle = &battle;
    ModulesManager::topInfo = &topInfo;
    modules::battle::presentFightsOnScene();
  }
  ~BattleFixture() override {
    modules::battle::battlePresentation() = {};
    ModulesManager::passport = nullptr;
    ModulesManager::battle = nullptr;
    ModulesManager::topInfo = nullptr;
    clearTables();
  }
  static void clearTables() {
    BaseData::CardBaseMap.clear();
    BaseData::CardLevelIDMap.clear();
    BaseData::SkillBaseMap.clear();
    BaseData::BuffBaseMap.clear();
    BaseData::MonsterBaseMap.clear();
    BaseData::LanguageBaseMap.clear();
  }

  static CardBaseVo card(std::int32_t id, std::int32_t kind, std::int32_t cost = 1) {
    CardBaseVo vo;
    vo.ID = id;
    vo.kind = kind;
    vo.cost = cost;
    return vo;
  }
  // A monster of a new record of that type.
  static std::shared_ptr<modules::battle::MonsterLogic> monster(std::int32_t id, std::int32_t type) {
    MonsterBaseVo vo;
    vo.ID = id;
    vo.type = type;
    BaseData::MonsterBaseMap[id] = vo;
    auto logic = std::make_shared<modules::battle::MonsterLogic>();
    logic->monsterID = id;
    return logic;
  }

  testsupport::TestGame game;
  Initialised<modules::passport::PassportModule> passport;
  Initialised<modules::battle::BattleModule> battle;
  Initialised<modules::topinfo::TopInfoModule> topInfo;
  modules::battle::BattleModel& model = *battle.model;
};

}  // namespace battletest
