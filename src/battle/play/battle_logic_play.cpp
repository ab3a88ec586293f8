// Playing a card, an elixir or a magic weapon: the tests before the play, paying, and the hits.
#include <algorithm>
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "platform/log.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;

// As a card's cost or a skill's hit count this stands for X, meaning all the energy the hero has
// when the card is paid.
constexpr std::int32_t kXCost = 999;
constexpr std::int32_t kMostHits = 10;
constexpr double kHitSeconds = 0.4;
constexpr const char* kNoEnergyTip = "txt_tips_1";

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// Null, after an error in the log, when the card's skill is not in the table; both callers then
// give up the play before anything is paid. Otherwise the pointer leads into the table itself.
const SkillBaseVo* skillOf(const CardInstVo& card) {
  const auto found = BaseData::SkillBaseMap.find(card.skill);
  if (found != BaseData::SkillBaseMap.end()) return &found->second;
  engine::Log::error("card " + std::to_string(card.ID) + " has skill " + std::to_string(card.skill) +
                     ", which is not in the skill table; it cannot be played");
  return nullptr;
}

// Builds a new list, so a loop over it is not disturbed when a hit or a buff changes enemyStates.
RoleList validTargets() {
  RoleList targets;
  for (const auto& monster : battleModel().enemyStates)
    if (monster->isValidAttackTarget()) targets.push_back(monster);
  return targets;
}

// Whom one hit strikes.
RoleList hitTargets(const SkillBaseVo& skill) {
  const BattleModel& model = battleModel();
  if (skill.target == SkillTargetEnum::ALL_ENEMIES) return validTargets();
  if (skill.target == SkillTargetEnum::SELF) return RoleList{model.myState};
  // Single-target and random skills both end here: the random draw has already put its result into
  // selectedTarget. Without a target the hit strikes nobody.
  if (model.selectedTarget) return RoleList{model.selectedTarget};
  return {};
}

// The state of one play's hits that its buffs change.
struct HitSeries {
  std::int32_t attackNum = 0;
  std::int32_t extraAttackNum = 0;
  // Set back to 0 before each buff is applied, so a hit sees what the last buff step before it
  // left, and the first hit sees 0.
  std::int32_t extraAttackValue = 0;
};

// An empty optional means the choice is still open, while an empty list is an answer. The wait
// also ends when the battle module is gone, so callers must test for that before they touch the
// model.
bool waitingForChoice() { return ModulesManager::battle && !battleModel().waitingSelectCards; }

// Applies the skill's buff b of this hit; false when the rest of the hit's buff list is skipped.
engine::Routine applySkillBuff(const SkillBaseVo* skill, std::size_t b, HitSeries* series, bool* goOn) {
  BattleModel& model = battleModel();
  series->extraAttackValue = 0;
  // Drops the answer to an earlier choice; otherwise the wait below would end at once and
  // addBuff() would store the old cards in the new buff.
  model.waitingSelectCards.reset();
  const auto found = BaseData::BuffBaseMap.find((*skill->buff)[b]);
  if (found == BaseData::BuffBaseMap.end()) co_return;
  const BuffBaseVo& record = found->second;
  if (record.superposition == BuffAddType::NOT_ADD && record.trigger != BuffTriggerType::None) co_return;
  if (record.paramType == BuffParamType::COPY_SELECT_TO_TURN_CARD) {
    // Copies the chosen cards, so the caller's list keeps them. addBuff() later takes them from
    // the model into the buff it creates.
    const SelectCardsCallback chosen = [](CardList& cards) { battleModel().waitingSelectCards = cards; };
    events().DispatchEvent(
        BattleEvent::StartSelectDropCard,
        Args{std::int32_t{1}, true, chosen, true, std::int32_t{BuffParamType::COPY_SELECT_TO_TURN_CARD}});
    co_await engine::WaitUntil{[] { return !waitingForChoice(); }};
    if (!ModulesManager::battle) co_return;
    // The player chose nothing: this buff and the rest of this hit's list are skipped, but a later
    // hit walks the list from its start again.
    if (battleModel().waitingSelectCards->empty()) {
      *goOn = false;
      co_return;
    }
  }
  const bool onTargets = skill->buffTarget && b < skill->buffTarget->size() && (*skill->buffTarget)[b] != 0;
  std::shared_ptr<BuffResultVo> result;
  if (onTargets) {
    // Asked anew after the hit has been dispatched, so a monster that stopped being a valid target
    // gets no buff.
    const RoleList struck = skill->target == SkillTargetEnum::ALL_ENEMIES ? validTargets()
                            : model.selectedTarget                        ? RoleList{model.selectedTarget}
                                                                          : RoleList{};
    for (const auto& role : struck) {
      role->addBuff(record, result, 0);
      if (auto monster = std::dynamic_pointer_cast<MonsterLogic>(role)) monster->updateNextActData();
    }
    co_return;
  }
  model.myState->addBuff(record, result, 0);
  // Filled only when addBuff() fired the buff at once instead of storing it. An extra number of 0
  // also drops the extra damage.
  if (result) {
    series->extraAttackNum = result->extraAttackNum;
    series->extraAttackValue = result->extraAttackNum > 0 ? result->extraAttackValue : 0;
  }
}
}  // namespace

void BattleLogic::useCardForFight(const std::shared_ptr<CardInstVo>& card, engine::Vector3 position,
                                  bool& useImmediate) {
  useImmediate = true;
  BattleModel& model = battleModel();
  if (!card || !model.myState) return;
  // The amount of ENTANGLE is the card kind that may not be played, not a strength: with amount 2,
  // cards of kind 2 are refused with a tip.
  if (std::int32_t entangled = 0;
      model.myState->GetBuffValue(BuffParamType::ENTANGLE, entangled) && card->kind == entangled) {
    events().DispatchEvent(BattleEvent::ShowHeroTip,
                           limitTips_LAN(*model.myState->getBuff(BuffParamType::ENTANGLE)->baseVo));
    return;
  }
  if (card->InitiativeCard == InitiativeCardMode::PASSIVE) return;
  // Playable only while the draw pile holds at most limitValue cards; with a limit of 0 the pile
  // must be empty.
  if (card->InitiativeCard == InitiativeCardMode::DRAW_CARD_COUNT &&
      static_cast<std::int32_t>(model.drawcardList.size()) > card->limitValue)
    return;
  const SkillBaseVo* skill = skillOf(*card);
  if (!skill) return;
  // Must be set before the switch, since aimAt() and the attack routine take the card from the
  // model and not from a parameter.
  model.selectedCard = card;
  switch (skill->target) {
    case SkillTargetEnum::SINGLE_ENEMY:
      // The play does not start here: the arrow is shown first, and aimAt() supplies the target.
      useImmediate = false;
      if (StartUseTargetArrow) StartUseTargetArrow(position);
      break;
    case SkillTargetEnum::SELF:
    case SkillTargetEnum::ALL_ENEMIES:
      attackEnemy();
      break;
    case SkillTargetEnum::RANDOM_ENEMY:
      // This draw only makes sure that a target exists; the routine draws again for every hit, the
      // first included.
      if (model.randomSelTarget()) attackEnemy();
      break;
    default:
      break;
  }
}

// An X-cost card needs at least 1 energy, even in a turn where cards cost 0, and its turnCostMp is
// not what gets paid. Without a hero the energy counts as 0.
bool BattleLogic::isMPReady(const CardInstVo& card, std::int32_t& turnCostMp) const {
  const BattleModel& model = battleModel();
  turnCostMp = model.zeroCostMPInTurn ? 0 : card.instMpCost;
  const std::int32_t mp = model.myState ? model.myState->mp : 0;
  return card.cost == kXCost ? mp > 0 : mp >= turnCostMp;
}

bool BattleLogic::isMPReady(const CardInstVo& card) const {
  std::int32_t turnCostMp = 0;
  return isMPReady(card, turnCostMp);
}

void BattleLogic::attackEnemy() { routines.start(attackEnemy_loop()); }

bool BattleLogic::aimAt(const std::shared_ptr<MonsterLogic>& monster) {
  BattleModel& model = battleModel();
  if (!model.selectedCard || !monster || !monster->isValidAttackTarget()) return false;
  model.selectedTarget = monster;
  events().DispatchEvent(BattleEvent::AttackTargetSelTip, Args{std::shared_ptr<BaseRoleLogic>(monster), true});
  return true;
}

// Clears the target only if it is still this monster, so when the aim has already moved from A to
// B, dropping A keeps B. While hits are running the target stays fixed.
void BattleLogic::dropAim(const std::shared_ptr<MonsterLogic>& monster) {
  BattleModel& model = battleModel();
  if (model.attacking || !model.selectedCard || !monster) return;
  if (model.selectedTarget == monster) model.selectedTarget = nullptr;
  events().DispatchEvent(BattleEvent::AttackTargetSelTip, Args{std::shared_ptr<BaseRoleLogic>(monster), false});
}

// Runs one play from payment to clean-up: test the energy, take the card out of the hand, fix the
// hit count, pay, fire the ON_USE_CARD buffs, then strike hit by hit. Card and hero are held
// locally because the routine is suspended between hits. After each wait it checks that the battle
// still exists.
engine::Routine BattleLogic::attackEnemy_loop() {
  BattleModel& model = battleModel();
  BattleLogic& logic = battleLogic();
  const std::shared_ptr<CardInstVo> card = model.selectedCard;
  const std::shared_ptr<HeroLogic> hero = model.myState;
  if (!card || !hero) co_return;
  std::int32_t turnCostMp = 0;
  if (!logic.isMPReady(*card, turnCostMp)) {
    events().DispatchEvent(BattleEvent::ShowHeroTip, MultiLanguageExtensions::getCurrentLan(kNoEnergyTip));
    co_return;
  }
  const SkillBaseVo* skill = skillOf(*card);
  if (!skill) co_return;
  if (card->itemType == CardItemType::CARD) {
    const auto inHand = std::ranges::find(model.myCurrentCardList, card);
    if (inHand != model.myCurrentCardList.end())
      logic.useTrunCard(static_cast<std::size_t>(inHand - model.myCurrentCardList.begin()));
  }
  HitSeries series;
  // Must come before paying, as an X count reads the energy still there: with 3 energy an X-cost,
  // X-hit card strikes 3 times and leaves 0. Other counts are kept within 1 to 10.
  series.attackNum = skill->attackNum == kXCost ? hero->mp : std::clamp(skill->attackNum, 1, kMostHits);
  if (card->cost == kXCost) {
    model.thisTurnleftMp = hero->mp;
    hero->mp = 0;
  } else {
    hero->mp -= turnCostMp;
  }
  // Reset before the trigger, so that extra plays added by a buff firing there count in the loop
  // below.
  logic.extraUseCardNum = 0;
  logic.tryTriggerBuffForAllRoles(BuffTriggerType::ON_USE_CARD, card.get(), true, true);
  model.attacking = true;
  // The bound is worked out again before each hit, so buffs applied by a hit can lengthen the
  // series: 2 hits with 1 extra series and no extra play make 2 × 2 × 1 = 4.
  for (std::int32_t i = 0; ModulesManager::battle &&
                           i < series.attackNum * (series.extraAttackNum + 1) * (battleLogic().extraUseCardNum + 1);
       ++i) {
    model.thisAttackHurt = 0;
    model.currentAttacker = hero;
    if (skill->target == SkillTargetEnum::RANDOM_ENEMY && !model.randomSelTarget()) break;
    for (const auto& target : hitTargets(*skill)) logic.playMagicCmd(hero, target, skill->magicID);
    events().DispatchEvent(BattleEvent::AttackTarget, series.extraAttackValue);
    if (skill->buff) {
      bool goOn = true;
      for (std::size_t b = 0; b < skill->buff->size() && goOn; ++b) {
        co_await applySkillBuff(skill, b, &series, &goOn);
        if (!ModulesManager::battle) co_return;
      }
    }
    logic.tryTriggerBuffForRole(BuffTriggerType::AFTER_ATTACK, hero, nullptr);
    // Hits left over for a dead target are dropped; a random skill goes on, because it draws a new
    // target for the next hit.
    if (model.selectedTarget && model.selectedTarget->isDead && skill->target != SkillTargetEnum::RANDOM_ENEMY) break;
    co_await engine::WaitForSeconds{kHitSeconds};
  }
  if (!ModulesManager::battle) co_return;
  // Counted after the hits, so instBaseAttack() does not yet include this play while they run.
  ++card->instUsedCountInBattle;
  model.attacking = false;
  model.selectedCard = nullptr;
  model.selectedTarget = nullptr;
  events().DispatchEvent(BattleEvent::MpHpUpdate, kestrel::basic::Args{});
  events().DispatchEvent(BattleEvent::UpdateTurnCards, kestrel::basic::Args{});
}

}  // namespace modules::battle
