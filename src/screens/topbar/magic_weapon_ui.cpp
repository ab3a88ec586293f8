/*
 * Turns a list entry into a shown or hidden weapon slot; hiding returns early, because showItem
 * would switch the slot on again.
 */
#include "screens/topbar/magic_weapon_ui.h"

#include "data/records/battle/card_base_vo.h"
#include "screens/cards/card_ui.h"

namespace modules::topinfo {

void MagicWeaponUI::updateData(const std::any& entry) {
  BaseItemRender::updateData(entry);
  const CardBaseVo* weapon = battle::ShownCard::of(entry).card;
  if (!weapon) {
    SetActive(false);
    return;
  }
  showItem(weapon->icon, weapon);
}

}  // namespace modules::topinfo
