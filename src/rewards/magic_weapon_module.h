#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::magicweapon {

class MagicWeaponModel {};
class MagicWeaponLogic : public kestrel::ui::basic::BaseService {};

class MagicWeaponModule : public kestrel::ui::basic::ModelServiceModule<MagicWeaponModel, MagicWeaponLogic> {
 public:
  void init() override;
};

}  // namespace modules::magicweapon
