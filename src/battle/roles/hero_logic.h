#pragma once
// The hero in a fight. Its HP is the run's HP: no copy is kept.
#include "battle/roles/base_role_logic.h"

namespace modules::battle {

class HeroLogic : public BaseRoleLogic {
 public:
  // The run state's values; a write stores the value there as it is and dispatches "UpdateHP".
  std::int32_t hp() const override;
  void setHp(std::int32_t value) override;
  std::int32_t hpMax() const override;
  void setHpMax(std::int32_t value) override;
};

}  // namespace modules::battle
