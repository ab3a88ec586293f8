// The monsters on the field: joining the fight, the played card's hits on them, and death.
#include <string>
#include <vector>

#include "battle/ai/fork_ai_monster.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/battle_presentation.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "data/records/battle/tables_extensions.h"
#include "frame/event_dispatcher.h"
#include "platform/log.h"
#include "platform/time.h"

namespace modules::battle {

namespace {
// The body stays this long after death; the monster counts as dead at once.
constexpr double kBodyLingerSeconds = 0.5;
// The reports below zero travel in the same OnRoleHurt argument as a damage amount, so a listener
// has to test for them before it adds the value up.
constexpr int kDiedReport = -2;
constexpr int kAbsorbedReport = -1;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

std::string describe(const MonsterLogic& monster) { return "monster " + std::to_string(monster.monsterID); }
}  // namespace

void BattleLogic::bringInMonsters() {
  BattleModel& model = battleModel();
  // Emptied before either check, so a fight without a map or with an unknown layout starts with no
  // monsters rather than those of the last fight.
  model.enemyStates.clear();
  if (!model.currentMapVo) return;
  const std::int32_t layoutGroup = model.currentMapVo->fbID;
  const auto layout = BaseData::NpcLayoutBaseMap.find(layoutGroup);
  if (layout == BaseData::NpcLayoutBaseMap.end()) {
    engine::Log::error("battle map " + std::to_string(model.currentMapVo->ID) + " names monster layout " +
                       std::to_string(layoutGroup) + ", which is not in the layout table");
    return;
  }
  for (const NpcLayoutBaseVo& row : layout->second) joinFight(std::make_shared<MonsterLogic>(row));
}

void BattleLogic::joinFight(const std::shared_ptr<MonsterLogic>& monster) {
  // onAttackTarget compares this stamp with the current frame: a monster that joins in frame 100
  // can be struck from frame 101 on.
  monster->joinedFrame = engine::Time::frameCount();
  // The monster is in the model's list before the presentation shows it, so code that runs while
  // its body is set up already finds it there.
  battleModel().enemyStates.push_back(monster);
  battlePresentation().showMonster(monster);
}

void BattleLogic::standOnField(const std::shared_ptr<MonsterLogic>& monster, engine::GameObject& body) {
  monster->pos = body.transform().position();
  monster->roleObject = &body;
  // A monster without a record, or whose record has an empty fightAI, still gets its body and
  // place but no behaviour graph.
  const auto record = BaseData::MonsterBaseMap.find(monster->monsterID);
  if (record != BaseData::MonsterBaseMap.end() && !record->second.fightAI.empty())
    monster->fightAI = forkAI::battle::ForkAiMonster::attach(body, monster, record->second.fightAI);
}

// Passes the event's intVal on as the damage override, where 0 means that the hero's attack value
// decides.
void BattleLogic::onAttackTarget(kestrel::basic::EventData& event) {
  // Walked on a copy: a monster that joins the fight during the hit is not struck by it.
  const std::vector<std::shared_ptr<MonsterLogic>> monsters = battleModel().enemyStates;
  const std::int64_t frame = engine::Time::frameCount();
  for (const auto& monster : monsters)
    if (monster->joinedFrame < frame) resolveHit(monster, event.intVal);
}

// Each monster on the field is offered the same hit, and the conditions here decide which of them
// it lands on. Without a selected card nothing happens; a missing hero or skill record is logged
// and the hit dropped.
void BattleLogic::resolveHit(const std::shared_ptr<MonsterLogic>& monster, std::int32_t damage) {
  BattleModel& model = battleModel();
  if (!model.selectedCard || !monster) return;
  if (!model.myState) {
    engine::Log::error(describe(*monster) + ": a card is being played, but the fight has no hero to strike with");
    return;
  }
  const auto found = BaseData::SkillBaseMap.find(model.selectedCard->skill);
  if (found == BaseData::SkillBaseMap.end()) {
    engine::Log::error(describe(*monster) + ": the played card " + std::to_string(model.selectedCard->ID) +
                       " has skill " + std::to_string(model.selectedCard->skill) + ", which is not in the skill table");
    return;
  }
  const SkillBaseVo& skill = found->second;
  // With a skill for a single or random enemy, only the selected target passes, although
  // onAttackTarget walks all the monsters.
  const bool aimed = model.selectedTarget == monster &&
                     (skill.target == SkillTargetEnum::SINGLE_ENEMY || skill.target == SkillTargetEnum::RANDOM_ENEMY);
  // A skill whose attack is 0 strikes only with an override: attack 0 and damage 7 hits, attack 0
  // and damage 0 does nothing.
  const bool struck = (aimed || skill.target == SkillTargetEnum::ALL_ENEMIES) && monster->isValidAttackTarget() &&
                      (TablesExtensions::attack(skill) != 0 || damage != 0);
  if (!struck) return;
  const int cost =
      damage != 0 ? damage : model.myState->getAttackValue(model.selectedCard.get(), 0, skill, monster.get());
  std::int32_t finalCost = 0;
  bool fullDefence = false;
  // costHP fills in finalCost and fullDefence and may mark the monster dead, which is why both the
  // report and the death are settled after it.
  monster->costHP(cost, finalCost, fullDefence, model.myState);
  if (finalCost > 0) model.thisAttackHurt += finalCost;
  // The hurt of a killing hit is announced while the monster still counts as alive.
  const bool died = monster->isDead;
  // The flag is taken back only for the dispatch; killMonster sets it again. A killing hit that
  // costs 6 HP therefore sends (monster, 6) and then (monster, -2).
  monster->isDead = false;
  events().DispatchEvent(BattleEvent::OnRoleHurt, kestrel::basic::Args{std::shared_ptr<BaseRoleLogic>(monster),
                                                                       fullDefence ? kAbsorbedReport : finalCost});
  if (died) killMonster(monster);
}

// HP and the dead flag are set before the event goes out, so its listeners see a dead monster. The
// monster is not taken out of enemyStates here, so code that walks that list has to check isDead.
void BattleLogic::killMonster(const std::shared_ptr<MonsterLogic>& monster) {
  if (!monster) return;
  monster->setHp(0);
  monster->isDead = true;
  // The body carries the monster's behaviour graph, so it goes with the monster, seen or not.
  if (monster->roleObject) engine::Destroy(monster->roleObject.get(), kBodyLingerSeconds);
  events().DispatchEvent(BattleEvent::OnRoleHurt,
                         kestrel::basic::Args{std::shared_ptr<BaseRoleLogic>(monster), kDiedReport});
}

}  // namespace modules::battle
