#pragma once
// A fight with a hero, the elixir bar and the magic weapons, over item, skill and buff records built
// in code per test.
#include <cstdint>

#include "battle/role_fixture.h"
#include "frame/modules_manager.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"

namespace rewardstest {

class RewardsFixture : public battletest::RoleFixture {
 protected:
  RewardsFixture() {
    ModulesManager::drug = &drug;
    ModulesManager::magicWeapon = &weapons;
    hero(50);
    model.myState->mp = 3;
  }
  ~RewardsFixture() override {
    ModulesManager::drug = nullptr;
    ModulesManager::magicWeapon = nullptr;
  }

  // An item row of the card table that plays skill `skill`, free of cost.
  static CardBaseVo& item(std::int32_t id, std::int32_t itemType, std::int32_t skill) {
    CardBaseVo& vo = BaseData::CardBaseMap[id];
    vo.ID = id;
    vo.itemType = itemType;
    vo.skill = skill;
    return vo;
  }
  // A skill aimed at `target` that shows effect `magicID` on each hit and gives the buffs.
  static SkillBaseVo& aimedSkill(std::int32_t id, std::int32_t target, std::int32_t magicID,
                                 std::vector<std::int32_t> buffIDs = {}) {
    SkillBaseVo& vo = skillRecord(id, {0}, std::move(buffIDs));
    vo.target = target;
    vo.magicID = magicID;
    return vo;
  }

  battletest::Initialised<modules::drug::DrugModule> drug;
  battletest::Initialised<modules::magicweapon::MagicWeaponModule> weapons;
};

}  // namespace rewardstest
