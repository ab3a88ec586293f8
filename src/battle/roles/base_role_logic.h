#pragma once
// A fighter of the battle: the hero or a monster. Roles travel as std::shared_ptr: the model, the
// events and the effects address the same role.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/model/buff_vo.h"
#include "platform/math.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

class BaseRoleLogic {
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

 protected:
  std::int32_t _hp = 0;
  std::int32_t _hpMax = 0;
};

}  // namespace modules::battle
