#pragma once
// What a buff does when it fires, keyed by its record's paramType: one table for all firings.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/model/buff_result_vo.h"
#include "battle/model/buff_vo.h"
#include "battle/roles/base_role_logic.h"

namespace modules::battle {

// One firing of a buff: who holds it, through which trigger, the record and the instance (none for
// a bare record).
struct BuffFiring {
  std::shared_ptr<BaseRoleLogic> holder;
  std::int32_t triggerType = 0;
  const BuffBaseVo& record;
  std::shared_ptr<BuffVo> instance;
};

// Runs the effect and returns a multi-hit result, which ends the firing, or none.
using BuffEffect = std::function<std::shared_ptr<BuffResultVo>(const BuffFiring&)>;

// The effect of that paramType, or null for the numbers that name no kind.
const BuffEffect* findBuffEffect(std::int32_t paramType);

}  // namespace modules::battle
