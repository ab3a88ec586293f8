#pragma once
// The three drop tables: drop rows rolled one by one, the weighted items of a drop group, and the
// cards of a card pool. Every table is grouped by ID, several rows sharing one ID.
#include <cstdint>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// DropItemBaseVo::rewardType, and what a loot entry of a fight holds.
#define CLOUDPEAK_DROP_ITEM_TYPES(X) X(MONEY, 1) X(DRUG, 2) X(MAGIC_WEAPON, 3) X(CARD, 4) X(BOSS_ITEM, 5) X(STEALED, 6)
CLOUDPEAK_RECORD_KINDS(DropItemType, CLOUDPEAK_DROP_ITEM_TYPES)
#undef CLOUDPEAK_DROP_ITEM_TYPES

struct DropBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t dropID = 0;  // DropItemBaseVo group this row drops one item from
  std::int32_t kind = 0;
  std::int32_t rate = 0;  // chance in 1/10000

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("dropID", dropID);
    v("kind", kind);
    v("rate", rate);
  }

  void fromData(ByteArray& bytes) override;
};

struct DropItemBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t rewardType = 0;
  std::int32_t triggerValue = 0;  // card pool of every reward but money
  std::int32_t minNum = 0;
  std::int32_t maxNum = 0;  // inclusive
  std::int32_t rate = 0;    // weight within the group

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("rewardType", rewardType);
    v("triggerValue", triggerValue);
    v("minNum", minNum);
    v("maxNum", maxNum);
    v("rate", rate);
  }

  void fromData(ByteArray& bytes) override;
};

struct DropGroupBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t value = 0;  // a CardBaseVo ID in the pool

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("value", value);
  }

  void fromData(ByteArray& bytes) override;
};
