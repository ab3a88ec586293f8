#include <gtest/gtest.h>

#include <cstdint>

#include "battle/battle_enums.h"
#include "battle/buffs/buff_effects.h"

namespace modules::battle {
namespace {

// The table compiler accepts exactly the kinds BuffParamType lists, so each of them must do
// something in a fight, or a buff of a listed kind would only be logged when it fires.
TEST(BuffEffectTable, EveryListedBuffKindHasAnEffect) {
  for (const RecordKind& kind : BuffParamType::all) {
    EXPECT_NE(findBuffEffect(kind.value), nullptr) << kind.name << " (" << kind.value << ") has no effect";
  }
}

// An effect entered under a number the list lacks could never be reached from compiled content.
TEST(BuffEffectTable, NoEffectSitsUnderANumberTheListLacks) {
  for (std::int32_t value = -10; value <= 1000; ++value) {
    if (BuffParamType::kinds().knows(value)) continue;
    EXPECT_EQ(findBuffEffect(value), nullptr) << "paramType " << value << " has an effect but is not a BuffParamType";
  }
}

}  // namespace
}  // namespace modules::battle
