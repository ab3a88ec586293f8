#pragma once
// The battle's service: the rules that change the battle model during a fight. Here: firing buffs
// and healing roles.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/model/battle_model.h"
#include "battle/model/buff_result_vo.h"
#include "frame/base_service.h"
#include "frame/event_data.h"

namespace modules::battle {

using RoleList = std::vector<std::shared_ptr<BaseRoleLogic>>;

class BattleLogic : public kestrel::ui::basic::BaseService {
 public:
  // Plays a magic effect (attacker, target or none for the default one, MagicBaseVo ID); the
  // battle screen fills it, and without it no effect is shown.
  std::function<void(const std::shared_ptr<BaseRoleLogic>&, const std::shared_ptr<BaseRoleLogic>&, std::int32_t)>
      playMagic;

  // Fires one buff: an instance (its baseVo read again at every repetition) or a bare record, held
  // by buffOwnner. Returns the multi-hit result of the kinds that give one, else none.
  std::shared_ptr<BuffResultVo> tryTriggerBuff(std::int32_t triggerType, const std::shared_ptr<BuffVo>& buffVo,
                                               const BuffBaseVo* buff,
                                               const std::shared_ptr<BaseRoleLogic>& buffOwnner);
  // Fires the buffs of the living roles given, in order, with an optional card for card filters.
  void tryTriggerBuffForAllRoles(std::int32_t triggerType, const RoleList& roles, const CardInstVo* card);
  // The same for the hero (forHero) followed by every monster (forAllEnemy).
  void tryTriggerBuffForAllRoles(std::int32_t triggerType, const CardInstVo* card, bool forHero, bool forAllEnemy);
  // A trigger concerning one card: every role's buffs, then, with createCardBuff, the card's own
  // skill buffs for the hero.
  void tryTriggerBuffSpecilTriger(std::int32_t skillID, std::int32_t triggerType, const CardInstVo* card,
                                  bool createCardBuff);
  // "OnBuffAdded" values (role, buff): plays the added record's effect.
  void onBuffAdded(kestrel::basic::EventData& event);

  // Heals (or hurts when hp < 0) a monster up to its max HP, or the run's HP for the hero or none.
  void addRoleHP(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t hp);
  // Every living monster recomputes its shown action value.
  void updateAllRolesNextSkill();

  // Plays a magic effect through playMagic when it is set and the ID is > 0.
  void playMagicCmd(const std::shared_ptr<BaseRoleLogic>& attacker, const std::shared_ptr<BaseRoleLogic>& target,
                    std::int32_t magicID) const;
};

}  // namespace modules::battle
