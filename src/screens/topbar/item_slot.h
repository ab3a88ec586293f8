#pragma once
// What the two slot items of the top bar share: the item's picture on "icon" (or on the slot's own
// image when it has no "icon" child) and its name on "txt_name" when the slot has one; the hover tip
// is the card item's.
#include <string>

#include "screens/cards/card_base_item.h"

struct CardBaseVo;

namespace modules::topinfo {

class ItemSlot : public engine::Cloneable<ItemSlot, battle::CardBaseItem> {
 protected:
  // Shows the slot with that picture and the record's name (none for an empty slot).
  void showItem(const std::string& sprite, const CardBaseVo* record);
};

}  // namespace modules::topinfo
