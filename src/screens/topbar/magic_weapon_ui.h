#pragma once
// A magic weapon slot: the picture of the weapon's card record. Its entry is a boxed weapon ID (a
// card table ID) or a record (const CardBaseVo*); no weapon hides the slot.
#include "screens/topbar/item_slot.h"

namespace modules::topinfo {

class MagicWeaponUI : public engine::Cloneable<MagicWeaponUI, ItemSlot> {
 public:
  static constexpr const char* kTemplate = "MagicWeaponUI";

  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;
};

}  // namespace modules::topinfo
