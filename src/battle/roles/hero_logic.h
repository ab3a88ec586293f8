#pragma once
// The hero in a fight. Its HP is the run's HP: no copy is kept.
#include "battle/roles/base_role_logic.h"

namespace modules::battle {

class HeroLogic : public BaseRoleLogic {
 public:
  // Energy of every turn from the power of role record 1 (0 without it); dispatches "MpHpUpdate".
  HeroLogic();

  // The run state's values; a write stores the value there as it is and dispatches "UpdateHP".
  std::int32_t hp() const override;
  void setHp(std::int32_t value) override;
  std::int32_t hpMax() const override;
  void setHpMax(std::int32_t value) override;

  // The hit as for every role; a hit that cost HP also counts as a hurt of this turn.
  void costHP(std::int32_t cost, std::int32_t& finalCost, bool& fullDefence,
              const std::shared_ptr<BaseRoleLogic>& attacker) override;
  // The fight is lost 2 s later, once, unless it was decided by then or is no longer this hero's.
  void onDie() override;

 private:
  bool defeatAnnounced_ = false;
};

}  // namespace modules::battle
