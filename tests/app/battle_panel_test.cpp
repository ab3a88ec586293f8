// The battle screen's panel on a fight of the booted game, worked through the pointer: the pile
// counts and the energy, the finish-turn button and its sequence, the target arrow's answer.
#include <memory>
#include <string>

#include "battle_panel_stand.h"
#include "battle/card_choices.h"
#include "data/base_data.h"

namespace battlepaneltest {

namespace {
std::string countOf(std::size_t n) { return std::to_string(n); }
}  // namespace

TEST_F(BattlePanelStand, PileCountsAndTheEnergyFollowTheFight) {
  stand.frames(1);
  EXPECT_EQ(stand.text("btn_drawcard/count/txt"), countOf(model().drawcardList.size()));
  EXPECT_EQ(stand.text("btn_discard/count/txt"), "0");
  EXPECT_EQ(stand.text("btn_consumption/count/txt"), "0");
  const auto& hero = *model().myState;
  EXPECT_EQ(stand.text("energyOrb/value"), std::to_string(hero.mpMax) + "/" + std::to_string(hero.mpMax));

  // A card moved by the rules shows on the next frame, and so does energy spent.
  model().consumptionList.push_back(model().myCurrentCardList.back());
  model().myCurrentCardList.pop_back();
  model().myState->mp -= 1;
  stand.frames(1);
  EXPECT_EQ(stand.text("btn_consumption/count/txt"), "1");
  EXPECT_EQ(stand.text("energyOrb/value"), std::to_string(hero.mpMax - 1) + "/" + std::to_string(hero.mpMax));

  const std::size_t inHand = model().myCurrentCardList.size();
  stand.click("btn_finish_turn");
  ASSERT_TRUE(untilNextHand());
  stand.frames(1);
  EXPECT_EQ(stand.text("btn_discard/count/txt"), countOf(model().discardList.size()));
  EXPECT_GE(model().discardList.size(), inHand);  // the hand went to the discard pile
  EXPECT_EQ(stand.text("btn_drawcard/count/txt"), countOf(model().drawcardList.size()));
}

TEST_F(BattlePanelStand, ADoublePressOfFinishTurnStartsOneEnemyTurn) {
  EXPECT_TRUE(stand.isInteractable("btn_finish_turn"));
  stand.click("btn_finish_turn");
  EXPECT_FALSE(stand.isInteractable("btn_finish_turn"));
  stand.click("btn_finish_turn");
  ASSERT_TRUE(untilNextHand());
  EXPECT_EQ(enemyTurns, 1);
  // The new hand opens the button again.
  EXPECT_TRUE(stand.isInteractable("btn_finish_turn"));
}

TEST_F(BattlePanelStand, TheFinishPressResetsOnlyTheCardsThatResetAtTheTurnsEnd) {
  ASSERT_GE(model().myCurrentCardList.size(), 2u);
  auto& resets = *model().myCurrentCardList[0];
  auto& keeps = *model().myCurrentCardList[1];
  resets.resetParamsType = modules::battle::ResetParamsType::TURN_FINISH;
  keeps.resetParamsType = modules::battle::ResetParamsType::BATTLE_FINISH;
  for (auto* card : {&resets, &keeps}) {
    card->instMpCost = card->cost + 2;
    card->instUsedCountInBattle = 3;
  }
  stand.click("btn_finish_turn");
  EXPECT_EQ(resets.instMpCost, resets.cost);
  EXPECT_EQ(resets.instUsedCountInBattle, 0);
  EXPECT_EQ(keeps.instMpCost, keeps.cost + 2);
  EXPECT_EQ(keeps.instUsedCountInBattle, 3);
}

// The arrow's release reports whether an attack started: only a selected single-enemy card with a
// selected target attacks.
TEST_F(BattlePanelStand, TheArrowsReleaseAttacksOnlyASelectedTargetWithASingleEnemyCard) {
  std::vector<int> reports;
  const auto hear = kestrel::basic::Listener::bind(
      this, "arrow reports", std::function([&reports](kestrel::basic::EventData& e) { reports.push_back(e.intVal); }));
  global().AddEventListener(BattleEvent::OnTargetArrowUseSuccess, hear);
  // One card of each kind joins the hand: a single-enemy attack and a card aimed elsewhere.
  std::shared_ptr<modules::battle::CardInstVo> aimed, other;
  for (const auto& [id, record] : BaseData::CardBaseMap) {
    const auto skill = BaseData::SkillBaseMap.find(record.skill);
    if (skill == BaseData::SkillBaseMap.end() || record.itemType != modules::battle::CardItemType::CARD ||
        record.cost != 1)
      continue;
    auto& slot = skill->second.target == SkillTargetEnum::SINGLE_ENEMY ? aimed : other;
    if (!slot) slot = modules::battle::CardInstVo::create(record);
  }
  ASSERT_TRUE(aimed && other) << "the card table needs an aimed card and another of cost 1";
  model().myCurrentCardList.push_back(aimed);
  model().myCurrentCardList.push_back(other);
  const auto monster = model().enemyStates.front();
  const std::int32_t hpBefore = monster->hp();
  const std::size_t handBefore = model().myCurrentCardList.size();

  model().selectedCard = aimed;
  model().selectedTarget = nullptr;
  global().DispatchEvent(BattleEvent::OnTargetArrowSelected, kestrel::basic::Args{});
  model().selectedCard = other;
  model().selectedTarget = monster;
  global().DispatchEvent(BattleEvent::OnTargetArrowSelected, kestrel::basic::Args{});
  stand.seconds(1);
  EXPECT_EQ(reports, (std::vector<int>{0, 0}));
  EXPECT_EQ(monster->hp(), hpBefore);
  EXPECT_EQ(model().myCurrentCardList.size(), handBefore);

  model().selectedCard = aimed;
  model().selectedTarget = monster;
  global().DispatchEvent(BattleEvent::OnTargetArrowSelected, kestrel::basic::Args{});
  stand.seconds(2);
  EXPECT_EQ(reports, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(model().myCurrentCardList.size(), handBefore - 1);
  global().RemoveEventListener(BattleEvent::OnTargetArrowUseSuccess, hear);
}

TEST_F(BattlePanelStand, TheTargetArrowShowsWhereTheServiceAsksAndGoesWithTheEnemyTurn) {
  EXPECT_FALSE(stand.isVisible("topLayer/cardTargetArrow"));
  ASSERT_TRUE(ModulesManager::battle->logic->StartUseTargetArrow);
  ModulesManager::battle->logic->StartUseTargetArrow({0, 0, 0});
  EXPECT_TRUE(stand.find("topLayer/cardTargetArrow").activeSelf());
  stand.click("btn_finish_turn");
  ASSERT_TRUE(game.runUntil([] { return model().battleTurnState == BattleTurnState::ENEMY_TURN; }));
  EXPECT_FALSE(stand.find("topLayer/cardTargetArrow").activeSelf());
}

}  // namespace battlepaneltest

namespace battlepaneltest {

// A turn's end buff that asks the player to keep cards holds the monsters' turn until the choice is
// answered; pressing the button again meanwhile does nothing, and the monsters' turn then starts once.
TEST_F(BattlePanelStand, ATurnEndChoiceHoldsTheEnemyTurnUntilItIsAnsweredAndThenStartsItOnce) {
  std::optional<modules::battle::HandCardChoice> open;
  const auto hear = kestrel::basic::Listener::bind(
      this, "hand choice", std::function([&open](kestrel::basic::EventData& e) {
        open = modules::battle::HandCardChoice::of(e);
      }));
  global().AddEventListener(BattleEvent::StartSelectDropCard, hear);
  constexpr std::int32_t kKeep = 990001;  // a record of the test's own
  BuffBaseVo& keep = BaseData::BuffBaseMap[kKeep];
  keep.ID = kKeep;
  keep.paramType = BuffParamType::REMAIN_CARDS_TO_NEXT_TURN;
  keep.superposition = modules::battle::BuffAddType::ADD_PARAMS;
  keep.trigger = BuffTriggerType::TURN_FINISH;
  model().myState->addBuff(keep, 1);

  stand.click("btn_finish_turn");
  ASSERT_TRUE(open) << "the buff asked for no choice";
  stand.seconds(3);
  EXPECT_EQ(model().battleTurnState, BattleTurnState::MY_TURN);
  EXPECT_EQ(enemyTurns, 0);
  EXPECT_FALSE(stand.isInteractable("btn_finish_turn"));
  stand.click("btn_finish_turn");

  modules::battle::answerHandChoice(*open, {});
  ASSERT_TRUE(untilNextHand());
  EXPECT_EQ(enemyTurns, 1);
  global().RemoveEventListener(BattleEvent::StartSelectDropCard, hear);
  BaseData::BuffBaseMap.erase(kKeep);
}

}  // namespace battlepaneltest
