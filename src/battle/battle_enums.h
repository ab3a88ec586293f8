#pragma once
// The enumerations of the battle rules. Those compared with record fields are sets of constants of
// the records' integer type; the fight's own states are enum classes.
#include <cstdint>

#include "data/records/battle/buff_kinds.h"
#include "data/records/battle/card_kinds.h"
#include "data/records/battle/drop_base_vos.h"
#include "data/records/battle/monster_base_vo.h"

namespace modules::battle {

// The enumerations record columns hold live beside the records, where the table compiler checks
// the columns against them.
using ::BuffAddType;
using ::BuffConditionType;
using ::BuffCountDownType;
using ::BuffParamType;
using ::BuffTargetType;
using ::BuffTriggerType;
using ::CardItemType;
using ::CardKind;
using ::CardSpecialCost;
using ::DropItemType;
using ::InitiativeCardMode;
using ::MonsterType;
using ::ResetParamsType;

// The phase of the current fight.
enum class BattleTurnState : std::int32_t { STARTING = 0, MY_TURN = 1, ENEMY_TURN = 2, LOOTING = 3, EXIT = 4 };

// How a role left the fight; every role starts as DEAD, which is also the value while alive.
enum class RoleGoneType : std::int32_t { DEAD = 0, ESCAPE = 1 };

}  // namespace modules::battle
