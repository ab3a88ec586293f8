#pragma once
// What a multi-hit buff adds to the current card's hits.
#include <cstdint>

namespace modules::battle {

struct BuffResultVo {
  std::int32_t extraAttackNum = 0;    // extra series of hits
  std::int32_t extraAttackValue = 0;  // damage of each extra hit; 0 = computed as usual
};

}  // namespace modules::battle
