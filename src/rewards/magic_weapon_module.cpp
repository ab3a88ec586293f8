#include "rewards/magic_weapon_module.h"

namespace modules::magicweapon {

void MagicWeaponModule::init() { createModelAndService(); }

}  // namespace modules::magicweapon
