#include "battle/roles/monster_logic.h"

#include "data/base_data.h"

namespace modules::battle {

bool MonsterLogic::isValidAttackTarget() const {
  if (isDead) return false;
  const auto found = BaseData::MonsterBaseMap.find(monsterID);
  return found != BaseData::MonsterBaseMap.end() && found->second.type != MonsterType::GHOST;
}

}  // namespace modules::battle
