#pragma once
// A random event of a pool: the pool is a chapter number, an ID above 9999, or 0 for every chapter.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// RandomEventBaseVo::unlockingType: when an event of a pool may be picked: it needs cards held, a
// deck size, money or a personality.
#define CLOUDPEAK_UNLOCK_EVENT_TYPES(X) \
  X(NONE, 0) X(CARD_ID, 1) X(CARD_COUNT, 2) X(MONEY, 3) X(PERSONALITY_0, 4) X(PERSONALITY_1, 5) X(PERSONALITY_2, 6)
CLOUDPEAK_RECORD_KINDS(UnlockEventType, CLOUDPEAK_UNLOCK_EVENT_TYPES)
#undef CLOUDPEAK_UNLOCK_EVENT_TYPES

struct RandomEventBaseVo : IByteVo {
  std::int32_t ID = 0;          // pool key
  std::int32_t dialogueId = 0;  // first page of the event
  std::int32_t weight = 0;
  std::int32_t group = 0;                          // events of a group lose weight each time one of them was taken
  std::int32_t reduceWeight = 0;                   // percent of the weight lost per earlier pick of the group
  std::int32_t justiceWeight = 0;                  // percent of the first personality axis added to the weight
  std::int32_t slaughterWeight = 0;                // percent of the third personality axis
  std::int32_t intelligenceWeight = 0;             // percent of the second personality axis
  std::int32_t unlockingType = 0;                  // UnlockEventType: when the event may appear
  std::optional<std::vector<std::int32_t>> value;  // the unlock condition's numbers

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("dialogueId", dialogueId);
    v("weight", weight);
    v("group", group);
    v("reduceWeight", reduceWeight);
    v("justiceWeight", justiceWeight);
    v("slaughterWeight", slaughterWeight);
    v("intelligenceWeight", intelligenceWeight);
    v("unlockingType", unlockingType);
    v("value", value);
  }

  void fromData(ByteArray& bytes) override;
};
