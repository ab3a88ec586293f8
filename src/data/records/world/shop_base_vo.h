#pragma once
// A shop slot; the row with ID 999 carries the card-removal prices.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// ShopBaseVo::itemType: what a shelf slot sells (the item type of the cards on it), or RECOVER
// for the card-removal prices.
#define CLOUDPEAK_SHOP_ITEM_TYPES(X) X(CARD, 1) X(DRUG, 2) X(WEAPON_MAGIC, 3) X(RECOVER, 4)
CLOUDPEAK_RECORD_KINDS(ShopItemType, CLOUDPEAK_SHOP_ITEM_TYPES)
#undef CLOUDPEAK_SHOP_ITEM_TYPES

struct ShopBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t itemType = 0;                             // ShopItemType; removal rows (4) are not shelf slots
  std::optional<std::vector<std::int32_t>> unlockValue;  // card pools the slot draws from
  std::optional<std::vector<std::int32_t>> weight;       // one weight per pool
  std::optional<std::vector<std::int32_t>> chargeBack;   // price of each removal in turn; the last repeats
  std::int32_t rate = 0;                                 // unused by the game
  std::int32_t discount = 0;                             // unused by the game

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("itemType", itemType);
    v("unlockValue", unlockValue);
    v("weight", weight);
    v("chargeBack", chargeBack);
    v("rate", rate);
    v("discount", discount);
  }

  void fromData(ByteArray& bytes) override;
};
