#pragma once
// A monster in a fight: which monster it is, where its layout put it and what it will do next.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/roles/base_role_logic.h"
#include "data/records/battle/monster_base_vo.h"
#include "data/records/battle/skill_base_vo.h"
#include "data/records/world/npc_layout_base_vo.h"
#include "frame/event_data.h"
#include "platform/scene/object.h"

namespace forkAI::battle {
class ForkAiMonster;
}

namespace modules::battle {

class MonsterLogic : public BaseRoleLogic {
 public:
  std::int32_t monsterID = 0;                  // MonsterBaseVo ID
  const NpcLayoutBaseVo* layoutVo = nullptr;   // the layout row it came from
  const SkillBaseVo* nextSkill = nullptr;      // its action in the next monsters' phase, or none
  std::int32_t next_act_data = 0;              // the shown value of that action: damage per hit or defence
  bool useNextDefenceData = false;             // the next action is a defence action
  engine::Ref<forkAI::battle::ForkAiMonster> fightAI;  // its AI runner on its body, or none
  std::weak_ptr<BaseRoleLogic> aiSkillTarget;  // whom its AI chose for skills aimed at the AI target
  std::int32_t stealMoney = 0;                 // money it stole from the player in this fight
  float currentActCostTime = 0;                // seconds its current action spends before the hits
  // The frame it joined the fight in; a card's hits reach it from the next frame on, once it stands
  // on the field. Never joined (-1): from the start.
  std::int64_t joinedFrame = -1;

  MonsterLogic() = default;
  // The monster of the layout row at its record's full HP; made during the player's turn it
  // chooses its action at once. It recomputes its shown action whenever any buff is added.
  explicit MonsterLogic(const NpcLayoutBaseVo& layout);
  ~MonsterLogic() override;

  // Alive and not a ghost; a monster missing from the monster table is not a target either.
  bool isValidAttackTarget() const;
  // While it lives: its AI runner walks its graph, which announces the next skill (or keeps the
  // previous one); without a runner, the first skill of its record.
  void calcNextSkill();
  void OnNextSkillAICallback(const SkillBaseVo* skill);
  // OnNextSkillAICallback of this monster for as long as it exists, for its AI runner to call.
  std::function<void(const SkillBaseVo*)> nextSkillCallback();
  // The shown value of the next action (redrawing its attack roll); dispatches "UpdateNextSkill".
  void updateNextActData();
  // Plays its death effect; killed by a played card, it counts the kill for that card and gives the
  // hero the card's ON_CARD_KILL buff.
  void onDie() override;

 private:
  bool listening_ = false;
  void onAnyBuffAdded(kestrel::basic::EventData&) { updateNextActData(); }
  const MonsterBaseVo& record() const;
  // Dispatches "UpdateNextSkill" values (monster).
  void announceNextSkill();
};

}  // namespace modules::battle
