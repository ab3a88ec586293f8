#pragma once
// A fighter of the battle: the hero or a monster. Roles travel as std::shared_ptr: the model, the
// events and the effects address the same role.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/model/buff_vo.h"
#include "battle/model/card_inst_vo.h"
#include "data/records/battle/buff_base_vo.h"
#include "data/records/battle/skill_base_vo.h"
#include "platform/math.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

struct BuffResultVo;

class BaseRoleLogic : public std::enable_shared_from_this<BaseRoleLogic> {
 public:
  std::int32_t mp = 0;                         // energy
  std::int32_t mpMax = 0;                      // energy of every turn
  bool isDead = false;                         // died or gone
  engine::Vector3 pos;                         // world position of its body, kept when the body is made
  std::vector<std::shared_ptr<BuffVo>> buffs;  // in the order they were added
  engine::Ref<engine::GameObject> roleObject;  // its body in the battle scene
  RoleGoneType roleGoneType = RoleGoneType::DEAD;

  BaseRoleLogic() = default;
  virtual ~BaseRoleLogic() = default;
  BaseRoleLogic(const BaseRoleLogic&) = delete;
  BaseRoleLogic& operator=(const BaseRoleLogic&) = delete;

  virtual std::int32_t hp() const { return _hp; }
  virtual void setHp(std::int32_t value) { _hp = value; }
  virtual std::int32_t hpMax() const { return _hpMax; }
  virtual void setHpMax(std::int32_t value) { _hpMax = value; }

  // Sum of leftCount over the buffs of that paramType; the second form is true when the sum > 0.
  std::int32_t GetBuffValue(std::int32_t paramType) const;
  bool GetBuffValue(std::int32_t paramType, std::int32_t& value) const;
  // The first buff of that paramType, or none.
  std::shared_ptr<BuffVo> getBuff(std::int32_t paramType) const;
  // The first buff whose record answers that trigger type (trigger or trigger2), or none.
  std::shared_ptr<BuffVo> getBuffByTrigger(std::int32_t triggerType) const;
  std::vector<std::shared_ptr<BuffVo>> getBuffs(std::int32_t paramType) const;
  // The defence shown on the role view: leftCount of the first DEFENCE buff, else 0.
  std::int32_t getDefend() const;

  // Damage per hit of this attacker; card and target may be null.
  std::int32_t getAttackValue(const CardInstVo* card, std::int32_t rolePower, const SkillBaseVo& skill,
                              const BaseRoleLogic* target) const;
  // Defence a defence skill gives this role; 0 for a skill whose first buff is no DEFENCE.
  std::int32_t getSkillDefenceValue(const SkillBaseVo* skill) const;
  // Takes a hit: defence, hurt limit, hurt buffs of both sides, death. attacker may be null.
  virtual void costHP(std::int32_t cost, std::int32_t& finalCost, bool& fullDefence,
                      const std::shared_ptr<BaseRoleLogic>& attacker);
  // Stores a buff (stacking onto its group) or fires an instant record; addParam 0 takes the amount
  // from the record. Returns the stored buff, or none.
  std::shared_ptr<BuffVo> addBuff(const BuffBaseVo& buff, std::int32_t addParam);
  std::shared_ptr<BuffVo> addBuff(const BuffBaseVo& buff, std::shared_ptr<BuffResultVo>& result, std::int32_t addParam);
  // Poison tick, then the countdown of the buffs of that BuffCountDownType.
  void updateBuffsEveryTurn(std::int32_t countDownType);
  // Fires this role's own buffs of a trigger type; HP_LOWER buffs fire once at their threshold.
  void tryTriggerBuff(std::int32_t triggerType);
  // Damage from a buff, with its effect played and the hurt announced.
  void hurtByBuff(const BuffVo& buff, std::int32_t hurt);
  // Removes the first buff of that group (record marshalling), if any.
  void clearBuff(std::int32_t groupID);
  virtual void onDie() {}

 protected:
  std::int32_t _hp = 0;
  std::int32_t _hpMax = 0;

  // Removes the buff and dispatches "OnBuffRemoved" values (role, buff).
  void removeBuff(const std::shared_ptr<BuffVo>& buff);
};

}  // namespace modules::battle
