#pragma once
// Card pools and drops built in code, as the reward tests and the run stand need them.
#include <cstdint>
#include <vector>

#include "data/base_data.h"

namespace rewardstest {

// Card pool `pool` of these cards.
inline void cardPool(std::int32_t pool, const std::vector<std::int32_t>& cards) {
  auto& rows = BaseData::DropGroupBaseMap[pool];
  rows.clear();
  for (std::int32_t id : cards) {
    DropGroupBaseVo row;
    row.ID = pool;
    row.value = id;
    rows.push_back(row);
  }
}

// Drop `dropID` that always gives one reward of this type from the pool (count of them offered, or
// that much money).
inline void alwaysDrop(std::int32_t dropID, std::int32_t rewardType, std::int32_t fromPool, std::int32_t count = 1) {
  DropBaseVo row;
  row.ID = row.dropID = dropID;
  row.rate = 10000;
  BaseData::DropBaseMap[dropID] = {row};
  DropItemBaseVo reward;
  reward.ID = dropID;
  reward.rewardType = rewardType;
  reward.triggerValue = fromPool;
  reward.minNum = reward.maxNum = count;
  reward.rate = 1;
  BaseData::DropItemBaseMap[dropID] = {reward};
}

}  // namespace rewardstest
