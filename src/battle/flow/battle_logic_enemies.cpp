// The monsters' phase: countdowns, one monster after the other with its timing, and the return to
// the hero's turn.
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "data/records/battle/tables_extensions.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "platform/log.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;

constexpr double kBeforeActSeconds = 2.0;
constexpr double kAnnounceSeconds = 1.0;
// Used both for the pause after a hit and for the time enemyRealAttack reports, so the two stay in
// step.
constexpr double kHitSeconds = 0.4;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

void startRoutine(engine::Routine routine) { battleLogic().routines.start(std::move(routine)); }

// Whom the monster's skill strikes.
std::shared_ptr<BaseRoleLogic> targetOf(const std::shared_ptr<MonsterLogic>& monster, const SkillBaseVo& skill) {
  if (skill.target == SkillTargetEnum::AI_TARGET) {
    // Without an AI choice the monster aims its skill at itself: such skills support the monsters.
    if (auto chosen = monster->aiSkillTarget.lock()) return chosen;
    return monster;
  }
  // If no monster was hurt since the hero's turn began, hurtMostMonster gives null and the skill
  // falls through to the hero.
  if (skill.target == SkillTargetEnum::HURT_MOST_SELF) {
    if (auto most = battleLogic().hurtMostMonster()) return most;
  }
  return battleModel().myState;
}
}  // namespace

// Runs as the continuation that finishTurn sets. The hero's side has just acted, so the monsters
// count down their "after target team" buffs and the hero his "after self team" ones;
// executeAttack does the mirror image when the monsters are done.
void BattleLogic::enemyActTurn() {
  BattleModel& model = battleModel();
  for (const auto& monster : model.monstersNow())
    if (!monster->isDead) monster->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);
  if (model.myState) model.myState->updateBuffsEveryTurn(BuffCountDownType::AFTER_SELF_TEAM_ATTACK);
  model.battleTurnState = BattleTurnState::ENEMY_TURN;
  model.currentAttacker = nullptr;
  dropCurrentCard();
  events().DispatchEvent(BattleEvent::EnimyTurnStart, Args{});
  // beforeAttack appends to the queue, so leftovers of an earlier phase would act again without
  // this.
  enmActQueue.clear();
  beforeAttack();
}

// BattleFinish sets these two states when its event carries a result.
bool BattleLogic::fightDecided() const {
  const BattleTurnState state = battleModel().battleTurnState;
  return state == BattleTurnState::LOOTING || state == BattleTurnState::EXIT;
}

// Queues the monsters alive at this moment. One that dies while waiting is dropped later, when
// executeAttack reaches it.
void BattleLogic::beforeAttack() {
  for (const auto& monster : battleModel().enemyStates)
    if (!monster->isDead) enmActQueue.push_back(monster);
  startRoutine(executeAttack());
}

// Handles one monster per run and then starts itself again; the run that finds no living monster
// left hands the turn back to the hero. The battle module can go away during a wait, so it is
// checked after each one before the model or the service is touched.
engine::Routine BattleLogic::executeAttack() {
  co_await engine::WaitForSeconds{kBeforeActSeconds};
  if (!ModulesManager::battle) co_return;
  // A fight decided while the monsters act (the hero fell to an earlier one) ends their turn there:
  // going on would start a hero's turn over the decided fight and keep it from ever ending.
  if (battleLogic().fightDecided()) co_return;
  std::shared_ptr<MonsterLogic> monster;
  // Dead monsters are taken off until a living one is found, which is taken off too: from dead A,
  // living B and living C, B acts and C stays for the next run.
  for (auto& queue = battleLogic().enmActQueue; !queue.empty() && !monster;) {
    if (!queue.front()->isDead) monster = queue.front();
    queue.pop_front();
  }
  if (monster) {
    events().DispatchEvent(BattleEvent::RoleActStart, Args{monster});
    co_await engine::WaitForSeconds{kAnnounceSeconds};
    if (!ModulesManager::battle) co_return;
    const float spent = battleLogic().enemyRealAttack(monster, monster->nextSkill, monster->useNextDefenceData);
    // The attack runs as its own routine, so this wait is what keeps the next monster from
    // starting during it.
    co_await engine::WaitForSeconds{spent};
    if (!ModulesManager::battle) co_return;
    startRoutine(executeAttack());
    co_return;
  }
  BattleModel& model = battleModel();
  for (const auto& each : model.monstersNow())
    if (!each->isDead) each->updateBuffsEveryTurn(BuffCountDownType::AFTER_SELF_TEAM_ATTACK);
  battleLogic().ResetMyTurn();
  if (model.myState) model.myState->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);
  // heroActTurn sets the state to MY_TURN without looking at the old one, so a fight already won
  // or decided has to be stopped here.
  if (!model.allEnmDead && !battleLogic().fightDecided()) battleLogic().heroActTurn();
}

// Starts the attack and returns the seconds the caller must wait for it. The number of hits is
// fixed here from the hero's present hp, so hp lost to the first hits does not change it.
float BattleLogic::enemyRealAttack(const std::shared_ptr<MonsterLogic>& monster, const SkillBaseVo* skill,
                                   bool useNextturnDefence) {
  if (!skill) {
    engine::Log::error("monster " + std::to_string(monster->monsterID) + " has no skill to act with");
    return 0;
  }
  const BattleModel& model = battleModel();
  const std::int32_t hits = TablesExtensions::realAttackNum(*skill, model.myState ? model.myState->hp() : 0);
  startRoutine(enemyRealAttackOnce(hits, monster, skill, useNextturnDefence));
  // currentActCostTime is read after the start because the routine resets it and adds the
  // dialogue's delay before its first wait; the sum counts on the routine having run that far. 3
  // hits after a 1.5 s dialogue give 2 * 0.4 + 1.5 = 2.3 s.
  return static_cast<float>(hits - 1) * static_cast<float>(kHitSeconds) + monster->currentActCostTime;
}

// The monster is passed by value so that the coroutine owns a share of it across its waits. The
// skill is a bare pointer and must outlive the routine.
engine::Routine BattleLogic::enemyRealAttackOnce(std::int32_t hits, std::shared_ptr<MonsterLogic> monster,
                                                 const SkillBaseVo* skill, bool useNextturnDefence) {
  monster->currentActCostTime = 0;
  // Chosen once before the dialogue, so all hits of the skill go to the same role.
  const std::shared_ptr<BaseRoleLogic> target = targetOf(monster, *skill);
  if (const auto magic = BaseData::MagicBaseMap.find(skill->magicID);
      magic != BaseData::MagicBaseMap.end() && !magic->second.randomDialogue.empty()) {
    events().DispatchEvent(BattleEvent::ShowMonsterTalkTip, Args{monster, &magic->second});
    // The table holds milliseconds: a delay of 1500 waits 1.5 s.
    const float seconds = static_cast<float>(magic->second.delay) / 1000.0f;
    monster->currentActCostTime += seconds;
    if (magic->second.delay > 0) co_await engine::WaitForSeconds{seconds};
    if (!ModulesManager::battle) co_return;
  }
  for (std::int32_t i = 0; i < hits; ++i) {
    BattleModel& model = battleModel();
    BattleLogic& logic = battleLogic();
    if (!target) break;
    logic.playMagicCmd(monster, target, skill->magicID);
    std::int32_t finalCost = 0;
    bool fullDefence = false;
    if (TablesExtensions::attack(*skill) > 0) {
      // Set before the damage is dealt, so that code run by costHP can find out who strikes.
      // costHP reports the result through finalCost and fullDefence.
      model.currentAttacker = monster;
      target->costHP(monster->next_act_data, finalCost, fullDefence, monster);
      if (finalCost > 0) {
        // Counted per hit that costs hp: three such hits make these cards dearer by 3, while a hit
        // that costs nothing leaves them as they are.
        logic.forEachCardOfSpecialCost(CardSpecialCost::ADD1_ON_HURT, [](CardInstVo& card) { ++card.instMpCost; });
        events().DispatchEvent(BattleEvent::UpdateTurnCards, Args{});
      }
    }
    if (skill->buff) {
      // Buffs are added again with every hit, also for skills without an attack value.
      for (std::size_t j = 0; j < skill->buff->size(); ++j) {
        const auto found = BaseData::BuffBaseMap.find((*skill->buff)[j]);
        if (found == BaseData::BuffBaseMap.end()) continue;
        const BuffBaseVo& record = found->second;
        // buffTarget runs parallel to buff; a missing or zero entry means the monster itself. With
        // two buffs and a buffTarget of just {1}, the first goes to the target and the second to
        // the monster.
        const bool onTarget = skill->buffTarget && j < skill->buffTarget->size() && (*skill->buffTarget)[j] != 0;
        const std::shared_ptr<BaseRoleLogic> recipient = onTarget ? target : monster;
        // A defence buff can take the amount already held in next_act_data; otherwise the amount
        // is worked out from the record at this hit.
        const std::int32_t amount = record.paramType == BuffParamType::DEFENCE && useNextturnDefence
                                        ? monster->next_act_data
                                        : model.getDynamicParams(record);
        recipient->addBuff(record, amount);
        events().DispatchEvent(BattleEvent::MpHpUpdate, Args{recipient});
      }
    }
    // A fully blocked hit is sent as -1, which sets it apart from a hit that merely cost 0.
    if (TablesExtensions::attack(*skill) > 0)
      events().DispatchEvent(BattleEvent::OnRoleHurt, Args{target, fullDefence ? -1 : finalCost});
    events().DispatchEvent(BattleEvent::MpHpUpdate, Args{});
    co_await engine::WaitForSeconds{kHitSeconds};
    if (!ModulesManager::battle) co_return;
  }
}

}  // namespace modules::battle
