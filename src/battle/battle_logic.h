#pragma once
// The battle's service: the rules that change the battle model during a fight.
#include "frame/base_service.h"

namespace modules::battle {

class BattleLogic : public kestrel::ui::basic::BaseService {};

}  // namespace modules::battle
