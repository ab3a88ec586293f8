// Monsters that join a fight while a loop over the monsters runs (a split, a summon): the monsters
// after the one that made them still get their turn of the loop, and the newcomers wait for the
// next loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ai/fork_ai_kinds.h"
#include "ai/graph_text.h"
#include "fight_stand.h"
#include "platform/log.h"

namespace battletest {
namespace {

using namespace modules::battle;
using Kind = forkAI::ForkAiKind;

class FightNewcomersTest : public FightStand {
 protected:
  static constexpr std::int32_t kWatch = 200;   // the monsters' skill: nothing happens
  static constexpr std::int32_t kSummon = 201;  // the summoner's skill: it splits
  static constexpr std::int32_t kChildren = 8;  // the layout of the two newcomers

  FightNewcomersTest() {
    skillRecord(kWatch, {});
    skillRecord(kSummon, {}, {61});
    instantSplit(61);
    monsterRecord(1, 100, kWatch);  // the splitter, first in the layout
    monsterRecord(2, 30, kWatch);   // the newcomers
    monsterRecord(3, 50, kWatch);   // the monster standing after the splitter
    fightOf({1, 3});
    for (const std::int32_t x : {1300, 1500}) {
      NpcLayoutBaseVo& row = BaseData::NpcLayoutBaseMap[kChildren].emplace_back();
      row.ID = kChildren;
      row.monsterID = 2;
      row.Xpoint = x;
      row.Ypoint = 600;
    }
    cardRecord(10, kWatch);
    deck({10, 10, 10, 10, 10});
  }

  static BuffBaseVo& instantSplit(std::int32_t id) {
    BuffBaseVo& vo = buffRecord(id, BuffParamType::SPLIT, {0, kChildren});
    vo.superposition = BuffAddType::NOT_ADD;
    return vo;
  }
  // Poison of 3 turns that ticks in the countdown of that kind.
  static BuffBaseVo& venom(std::int32_t countDown) {
    BuffBaseVo& vo = buffRecord(50, BuffParamType::POISIONING);
    vo.lastTime = 3;
    vo.countDownType = countDown;
    return vo;
  }
  void graph(const std::string& name, const std::vector<aitest::Node>& nodes) {
    packtest::writeFile(streaming / ("ai/" + name + ".json"), aitest::graphText(nodes));
  }
  std::vector<std::shared_ptr<MonsterLogic>> newcomers() const {
    return {model.enemyStates.begin() + 2, model.enemyStates.end()};
  }
  static int linesWith(const engine::Log::Capture& cap, const std::string& text) {
    return static_cast<int>(std::ranges::count_if(cap.lines(), [&](const auto& l) { return l.text == text; }));
  }
};

// The splitter's timer runs out in the countdown at the start or at the end of the monsters' phase
// and splits it; the monster after it is poisoned in the same countdown, and so is every newcomer
// the moment it is made.
struct Countdown {
  const char* name;
  std::int32_t type;
  friend void PrintTo(const Countdown& c, std::ostream* os) { *os << c.name; }
};

class PhaseCountdownSplit : public FightNewcomersTest, public ::testing::WithParamInterface<Countdown> {};

TEST_P(PhaseCountdownSplit, LeavesTheMonstersAfterTheSplitterInTheLoopAndNewcomersOut) {
  BuffBaseVo& timer = buffRecord(60, BuffParamType::SPLIT, {0, kChildren});
  timer.trigger = BuffTriggerType::ON_BUFF_TIMEOUT;
  timer.lastTime = 1;
  timer.countDownType = GetParam().type;
  const BuffBaseVo& poison = venom(GetParam().type);
  startFight();
  model.enemyStates[0]->addBuff(timer, 1);
  model.enemyStates[1]->addBuff(poison, 0);
  EventLog created;
  listen(created, BattleEvent::CreateEnemy);
  game.dispatchers.global.AddEventListener(
      BattleEvent::CreateEnemy, kestrel::basic::Listener::bind(this, "poison the newcomer", [&](kestrel::basic::EventData&) {
        model.enemyStates.back()->addBuff(poison, 0);
      }));
  ASSERT_TRUE(endTurn());
  ASSERT_EQ(created.seen.size(), 2u);
  ASSERT_EQ(model.enemyStates.size(), 4u);
  EXPECT_EQ(model.enemyStates[1]->hp(), 50 - 3) << "the monster after the splitter was skipped";
  for (const auto& child : newcomers()) {
    EXPECT_EQ(child->hp(), 30) << "a newcomer joined the countdown that made it";
    EXPECT_NE(child->nextSkill, nullptr) << "a newcomer knows its action by the hero's turn";
  }
}

INSTANTIATE_TEST_SUITE_P(Phase, PhaseCountdownSplit,
                         ::testing::Values(Countdown{"Start", BuffCountDownType::AFTER_TARGET_TEAM_ATTACK},
                                           Countdown{"End", BuffCountDownType::AFTER_SELF_TEAM_ATTACK}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the start of the hero's turn every monster chooses its next action; the first one's choice
// summons two monsters. The one after it still chooses, and the newcomers, who chose when they
// were made, do not choose again in that loop.
TEST_F(FightNewcomersTest, ASummonWhileMonstersChooseLeavesTheNextOneChoosingAndNewcomersChooseOnce) {
  graph("summoner", {{0, Kind::CalculateNextSkill, std::to_string(kWatch), 1},
                     {1, Kind::UseSkill, std::to_string(kSummon), 2},
                     {2, Kind::CalculateNextSkill, std::to_string(kWatch), 2}});
  graph("child", {{0, Kind::Print, "child chooses", 1}, {1, Kind::CalculateNextSkill, std::to_string(kWatch), 0}});
  BaseData::MonsterBaseMap[1].fightAI = "summoner";
  BaseData::MonsterBaseMap[2].fightAI = "child";
  startFight();
  const std::shared_ptr<MonsterLogic> after = model.enemyStates[1];
  after->nextSkill = nullptr;
  engine::Log::Capture cap;
  ASSERT_TRUE(endTurn());
  ASSERT_EQ(model.enemyStates.size(), 4u) << "the summoner's choice summons";
  EXPECT_EQ(after->nextSkill, &BaseData::SkillBaseMap.at(kWatch)) << "the monster after the summoner chose nothing";
  for (const auto& child : newcomers()) EXPECT_EQ(child->nextSkill, &BaseData::SkillBaseMap.at(kWatch));
  EXPECT_EQ(linesWith(cap, "打印节点:child chooses"), 0);
  ASSERT_TRUE(endTurn());
  EXPECT_EQ(linesWith(cap, "打印节点:child chooses"), 2) << "each newcomer chooses once a turn from the next";
}

}  // namespace
}  // namespace battletest
