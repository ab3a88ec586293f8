// Rolling drop tables into loot entries, with the money monsters stole put back in front.
#include <memory>
#include <string>

#include "battle/battle_enums.h"
#include "battle/model/battle_model.h"
#include "data/base_data.h"
#include "data/random_utils.h"
#include "platform/log.h"
#include "platform/random.h"

namespace modules::battle {

namespace {
constexpr int kRateScale = 10000;  // drop rates are chances per ten thousand

bool offersChoice(std::int32_t bootType) {
  return bootType == DropItemType::CARD || bootType == DropItemType::BOSS_ITEM;
}
}  // namespace

// Each row rolls on its own, so one drop can give several entries or none; a row that passes then
// picks one item of its group by weight. Bad table references are logged and skipped, and the rest
// still roll.
LootList BattleModel::rollDrops(const std::vector<std::int32_t>& dropIDs) const {
  LootList loots;
  for (const std::int32_t dropID : dropIDs) {
    const auto drop = BaseData::DropBaseMap.find(dropID);
    if (drop == BaseData::DropBaseMap.end()) {
      engine::Log::error("drop " + std::to_string(dropID) + " is not in the drop table");
      continue;
    }
    for (const DropBaseVo& row : drop->second) {
      // The upper bound is exclusive: rate 2500 passes on rolls 0 to 2499, rate 10000 on every
      // roll, rate 0 on none.
      if (engine::Random::Range(0, kRateScale) >= row.rate) continue;
      const auto items = BaseData::DropItemBaseMap.find(row.dropID);
      if (items == BaseData::DropItemBaseMap.end()) {
        engine::Log::error("drop " + std::to_string(dropID) + " rolls item group " + std::to_string(row.dropID) +
                           ", which is not in the drop item table");
        continue;
      }
      std::vector<std::int32_t> rates;
      for (const DropItemBaseVo& item : items->second) rates.push_back(item.rate);
      const std::int32_t picked = RandomUtils::getRandArrayIndex(rates);
      if (picked < 0) continue;
      const DropItemBaseVo& item = items->second[static_cast<std::size_t>(picked)];

      auto loot = std::make_shared<LootVo>();
      loot->bootType = item.rewardType;
      // The + 1 lets maxNum itself come up: 2 and 4 give 2, 3 or 4.
      loot->count = engine::Random::Range(item.minNum, item.maxNum + 1);
      if (loot->bootType != DropItemType::MONEY) {
        const bool choice = offersChoice(loot->bootType);
        // For a choice the rolled count is how many ids to offer; other items draw a single id and
        // keep the count as it is.
        std::vector<std::int32_t> ids = getLootsFromCardDropGroup(item.triggerValue, choice ? loot->count : 1);
        if (ids.empty()) continue;
        // Read before the move below empties ids; it is also what gets taken when no card is
        // chosen.
        loot->itemID = ids.front();
        if (choice) loot->selItems = std::move(ids);
      }
      loots.push_back(std::move(loot));
    }
  }
  return loots;
}

LootList BattleModel::getLootsFromDropIDs(const std::vector<std::int32_t>& dropIDs) {
  LootList loots = rollDrops(dropIDs);
  for (const auto& monster : enemyStates) {
    if (monster->stealMoney <= 0 || monster->roleGoneType != RoleGoneType::DEAD) continue;
    auto stolen = std::make_shared<LootVo>();
    stolen->bootType = DropItemType::STEALED;
    stolen->count = monster->stealMoney;
    // Each sum goes in at the very front, so the last monster's money comes first.
    loots.insert(loots.begin(), std::move(stolen));
    // Cleared so that a second call doesn't pay the same money again.
    monster->stealMoney = 0;
  }
  return loots;
}

// An absent list rolls nothing but still returns stolen money.
LootList BattleModel::getLootsFromDropIDs(const std::optional<std::vector<std::int32_t>>& dropIDs) {
  return getLootsFromDropIDs(dropIDs.value_or(std::vector<std::int32_t>{}));
}

}  // namespace modules::battle
