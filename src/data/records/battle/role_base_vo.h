#pragma once
// A playable role: how it unlocks, how it looks and what a run with it starts with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// RoleBaseVo::unlockType: open from the start; open once every role of unlockValue cleared a run;
// open once unlockValue[0] roles did.
#define CLOUDPEAK_ROLE_UNLOCK_TYPES(X) X(OPEN, 0) X(ROLES_CLEARED, 1) X(ROLE_COUNT_CLEARED, 2)
CLOUDPEAK_RECORD_KINDS(RoleUnlockType, CLOUDPEAK_ROLE_UNLOCK_TYPES)
#undef CLOUDPEAK_ROLE_UNLOCK_TYPES

struct RoleBaseVo : IByteVo {
  std::int32_t ID = 0;          // matches CardBaseVo::profession
  std::string animalname;       // language key of the role's name
  std::int32_t unlockType = 0;  // RoleUnlockType
  std::optional<std::vector<std::int32_t>> unlockValue;
  std::string unlockDesc;  // language key
  std::string desc;        // language key
  std::string icon;
  std::string characterPicture;
  std::string avatar;
  std::string anmAvatar;
  std::int32_t propSn = 0;  // starting HP and max HP
  std::int32_t InitialCoin = 0;
  std::int32_t draw = 0;
  std::optional<std::vector<std::int32_t>> magicWeapon;  // card IDs of the starting magic weapons
  std::int32_t power = 0;                                // energy per turn
  std::int32_t medicineNum = 0;
  std::optional<std::vector<std::int32_t>> card;  // card IDs of the starting deck
  std::int32_t sort = 0;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("animalname", animalname);
    v("unlockType", unlockType);
    v("unlockValue", unlockValue);
    v("unlockDesc", unlockDesc);
    v("desc", desc);
    v("icon", icon);
    v("characterPicture", characterPicture);
    v("avatar", avatar);
    v("anmAvatar", anmAvatar);
    v("propSn", propSn);
    v("InitialCoin", InitialCoin);
    v("draw", draw);
    v("magicWeapon", magicWeapon);
    v("power", power);
    v("medicineNum", medicineNum);
    v("card", card);
    v("sort", sort);
  }

  void fromData(ByteArray& bytes) override;
};
