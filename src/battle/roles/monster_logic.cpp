/*
 * Gives a monster its full health and its next action, keeps the number shown for that action up
 * to date, and settles what its death brings the hero. A skill comes either from the AI runner or
 * from the front of the record's skill list, and both ways end in OnNextSkillAICallback, which
 * stores it, works out its value and announces it. Every "OnBuffAdded" on the global dispatcher
 * leads to the same recalculation. The monster must be owned by a shared_ptr before its
 * announcements and AI callbacks have any effect.
 */
#include "battle/roles/monster_logic.h"

#include <stdexcept>
#include <string>

#include "battle/ai/fork_ai_monster.h"
#include "battle/battle_event.h"
#include "battle/battle_vos_extends.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
// The action tip that announces a defence action.
constexpr std::int32_t kDefenceActionTip = 10319;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
}  // namespace

// The layout row is kept by address, so it must outlive the monster. fightAI is still unset here,
// so a choice made at once takes the record's first skill.
MonsterLogic::MonsterLogic(const NpcLayoutBaseVo& layout) : monsterID(layout.monsterID), layoutVo(&layout) {
  _hpMax = _hp = record().maxHp;
  if (battleModel().battleTurnState == BattleTurnState::MY_TURN) calcNextSkill();
  // Registered last: record() and calcNextSkill() can throw, and the destructor does not run for a
  // half-built object, so an earlier registration would leave the dispatcher a dangling listener.
  events().AddEventListener(BattleEvent::OnBuffAdded,
                            kestrel::basic::Listener::of(this, &MonsterLogic::onAnyBuffAdded));
  listening_ = true;
}

MonsterLogic::~MonsterLogic() {
  if (listening_)
    events().RemoveEventListener(BattleEvent::OnBuffAdded,
                                 kestrel::basic::Listener::of(this, &MonsterLogic::onAnyBuffAdded));
}

void MonsterLogic::announceNextSkill() {
  // A monster still being made is known to no one yet.
  if (const auto self = weak_from_this().lock())
    events().DispatchEvent(BattleEvent::UpdateNextSkill,
                           kestrel::basic::Args{std::static_pointer_cast<MonsterLogic>(self)});
}

const MonsterBaseVo& MonsterLogic::record() const {
  const auto found = BaseData::MonsterBaseMap.find(monsterID);
  if (found == BaseData::MonsterBaseMap.end())
    throw std::runtime_error("monster " + std::to_string(monsterID) + " is not in the monster table");
  return found->second;
}

// Looks the record up itself because record() throws for an unknown monster, while here that
// simply means false.
bool MonsterLogic::isValidAttackTarget() const {
  if (isDead) return false;
  const auto found = BaseData::MonsterBaseMap.find(monsterID);
  return found != BaseData::MonsterBaseMap.end() && found->second.type != MonsterType::GHOST;
}

void MonsterLogic::calcNextSkill() {
  if (isDead) return;
  if (forkAI::battle::ForkAiMonster* ai = fightAI.get()) {
    ai->executeForCalSkill(nextSkillCallback());
    return;
  }
  const MonsterBaseVo& vo = record();
  if (!vo.skill || vo.skill->empty())
    throw std::runtime_error("monster " + std::to_string(monsterID) + " lists no skill to act with");
  const auto skill = BaseData::SkillBaseMap.find(vo.skill->front());
  if (skill == BaseData::SkillBaseMap.end())
    throw std::runtime_error("monster " + std::to_string(monsterID) + " acts with skill " +
                             std::to_string(vo.skill->front()) + ", which is not in the skill table");
  OnNextSkillAICallback(&skill->second);
}

// Holds the monster weakly, so a runner that keeps the callback does not keep the monster alive.
// Taken before a shared_ptr owns the monster, the callback would do nothing for good.
std::function<void(const SkillBaseVo*)> MonsterLogic::nextSkillCallback() {
  const std::weak_ptr<BaseRoleLogic> self = weak_from_this();
  return [self](const SkillBaseVo* skill) {
    if (const auto role = self.lock()) static_cast<MonsterLogic&>(*role).OnNextSkillAICallback(skill);
  };
}

void MonsterLogic::OnNextSkillAICallback(const SkillBaseVo* skill) {
  nextSkill = skill;
  updateNextActData();
  announceNextSkill();
}

// The action tip alone decides between defence and attack; a defence skill whose first buff is no
// DEFENCE therefore shows 0, as does having no skill. An attack is valued against the hero,
// without a card.
void MonsterLogic::updateNextActData() {
  useNextDefenceData = nextSkill && nextSkill->actionTipMagic == kDefenceActionTip;
  if (!nextSkill)
    next_act_data = 0;
  else if (useNextDefenceData)
    next_act_data = getSkillDefenceValue(nextSkill);
  else
    next_act_data = getAttackValue(nullptr, record().power, *nextSkill, battleModel().myState.get());
  announceNextSkill();
}

void MonsterLogic::onDie() {
  BattleModel& model = battleModel();
  BattleLogic& logic = battleLogic();
  const std::shared_ptr<BaseRoleLogic> self = shared_from_this();
  logic.playMagicCmd(self, self, record().dieMagic);
  const std::shared_ptr<CardInstVo> card = model.selectedCard;
  // The death effect plays either way, but without a selected card there is no kill to credit.
  if (!card) return;
  const auto skill = BaseData::SkillBaseMap.find(card->skill);
  if (skill != BaseData::SkillBaseMap.end() && skill->second.buff && model.myState) {
    for (const std::int32_t id : *skill->second.buff) {
      const auto buff = BaseData::BuffBaseMap.find(id);
      // Only the first ON_CARD_KILL buff counts: with three buffs of which the second and third
      // have that trigger, the second is given and the third ignored.
      if (buff == BaseData::BuffBaseMap.end() || buff->second.trigger != BuffTriggerType::ON_CARD_KILL) continue;
      model.myState->addBuff(buff->second, 0);
      logic.tryTriggerBuffForRole(BuffTriggerType::ON_CARD_KILL, model.myState, card.get());
      break;
    }
  }
  ++model.cardKilledCountDic[BattleVosExtends::ID_level0(*card)];
}

}  // namespace modules::battle
