// Rolling the loot of a won fight over a drop of three rows that always drop: money, a choice of
// three cards out of a pool of twenty, and an elixir out of a pool of ten. Each card's weight is
// moved by the run's personality and cut by the copies already obtained.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/model/battle_model.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "platform/random.h"
#include "run/top_info_module.h"

namespace {

using modules::battle::DropItemType;

constexpr std::int32_t kDrop = 1;

void addPool(std::int32_t pool, std::int32_t firstID, std::int32_t cards) {
  for (std::int32_t id = firstID; id < firstID + cards; ++id) {
    CardBaseVo& card = BaseData::CardBaseMap[id];
    card.ID = id;
    card.initialWeight = 10 + id % 7;
    card.justiceWeight = id % 5;
    card.slaughterWeight = -(id % 3);
    card.reduceWeight = 20;
    DropGroupBaseVo row;
    row.ID = pool;
    row.value = id;
    BaseData::DropGroupBaseMap[pool].push_back(row);
  }
}

void addRow(std::int32_t itemGroup, std::int32_t rewardType, std::int32_t pool, std::int32_t count) {
  DropBaseVo row;
  row.ID = kDrop;
  row.rate = 10000;
  row.dropID = itemGroup;
  BaseData::DropBaseMap[kDrop].push_back(row);
  DropItemBaseVo item;
  item.ID = itemGroup;
  item.rewardType = rewardType;
  item.triggerValue = pool;
  item.minNum = item.maxNum = count;
  item.rate = 1;
  BaseData::DropItemBaseMap[itemGroup].push_back(item);
}

void BM_ThreeRowDrop(benchmark::State& state) {
  addPool(10, 1000, 20);
  addPool(20, 2000, 10);
  addRow(100, DropItemType::MONEY, 0, 25);
  addRow(200, DropItemType::CARD, 10, 3);
  addRow(300, DropItemType::DRUG, 20, 1);

  modules::topinfo::TopInfoModule topInfo;
  topInfo.init();
  ModulesManager::topInfo = &topInfo;
  topInfo.model->personality = {40, -20, 10};
  for (std::int32_t id = 1000; id < 1020; id += 4) topInfo.model->cardGetCountDic[id] = 1;

  modules::battle::BattleModel model;
  const std::vector<std::int32_t> drops{kDrop};
  engine::Random::InitState(7);
  for (auto _ : state) benchmark::DoNotOptimize(model.getLootsFromDropIDs(drops));

  ModulesManager::topInfo = nullptr;
  BaseData::CardBaseMap.clear();
  BaseData::DropGroupBaseMap.clear();
  BaseData::DropBaseMap.clear();
  BaseData::DropItemBaseMap.clear();
}
BENCHMARK(BM_ThreeRowDrop);

}  // namespace
