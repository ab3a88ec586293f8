#pragma once
// Plays the visual effect of a skill, a buff or a death (a MagicBaseVo record) from one role to
// its targets: the attacker's rush, an effect in place, or an effect flying between the two, with
// its sound, the camera shake and the child effect that follows.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/roles/base_role_logic.h"

struct MagicBaseVo;

namespace modules::battle {

class PlayMagicCmd {
 public:
  std::shared_ptr<BaseRoleLogic> attackRole;
  std::vector<std::shared_ptr<BaseRoleLogic>> targets;
  std::int32_t magicID = 0;

  // targetRole none: the hero.
  PlayMagicCmd(std::shared_ptr<BaseRoleLogic> attackRole, const std::shared_ptr<BaseRoleLogic>& targetRole,
               std::int32_t magicID);
  PlayMagicCmd(std::shared_ptr<BaseRoleLogic> attackRole, std::vector<std::shared_ptr<BaseRoleLogic>> targets,
               std::int32_t magicID);

  void execute();

 private:
  // false when the command stops for the remaining targets too.
  bool playOn(const MagicBaseVo& magic, const std::shared_ptr<BaseRoleLogic>& target);
  void rush(const MagicBaseVo& magic, const std::shared_ptr<BaseRoleLogic>& target);
};

}  // namespace modules::battle
