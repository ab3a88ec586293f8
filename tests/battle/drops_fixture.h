#pragma once
// Drop tables and card pools built in code per test, cleared again with the item hooks; over the
// battle fixture, the run's role and a counter of an event's dispatches.
#include <cstdint>
#include <vector>

#include "battle/drops/item_hooks.h"
#include "battle_fixture.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"

namespace battletest {

// The drop tables of one test; any fixture can hold them.
class DropTables {
 protected:
  DropTables() { clearDropTables(); }
  ~DropTables() {
    clearDropTables();
    modules::battle::ItemHooks::instance() = {};
  }
  DropTables(const DropTables&) = delete;
  DropTables& operator=(const DropTables&) = delete;

  static void clearDropTables() {
    BaseData::DropBaseMap.clear();
    BaseData::DropItemBaseMap.clear();
    BaseData::DropGroupBaseMap.clear();
  }

  // A card of the pool with that initial weight, for any role unless given one.
  static CardBaseVo& poolCard(std::int32_t pool, std::int32_t id, std::int32_t weight, std::int32_t profession = 0) {
    CardBaseVo& vo = BaseData::CardBaseMap[id];
    vo.ID = id;
    vo.initialWeight = weight;
    vo.profession = profession;
    DropGroupBaseVo row;
    row.ID = pool;
    row.value = id;
    BaseData::DropGroupBaseMap[pool].push_back(row);
    return vo;
  }
  // A row of the drop that rolls one item of the item group at that chance per ten thousand.
  static void dropRow(std::int32_t dropID, std::int32_t rate, std::int32_t itemGroup) {
    DropBaseVo row;
    row.ID = dropID;
    row.rate = rate;
    row.dropID = itemGroup;
    BaseData::DropBaseMap[dropID].push_back(row);
  }
  static void dropItem(std::int32_t group, std::int32_t rewardType, std::int32_t pool, std::int32_t minNum,
                       std::int32_t maxNum, std::int32_t rate = 1) {
    DropItemBaseVo item;
    item.ID = group;
    item.rewardType = rewardType;
    item.triggerValue = pool;
    item.minNum = minNum;
    item.maxNum = maxNum;
    item.rate = rate;
    BaseData::DropItemBaseMap[group].push_back(item);
  }
};

class DropsFixture : public BattleFixture, public DropTables {
 protected:
  static constexpr std::int32_t kRole = 2;

  DropsFixture() { topInfo.model->roleJobID = kRole; }

  struct Counter {
    int seen = 0;
    void on(kestrel::basic::EventData&) { ++seen; }
  };
  void count(Counter& counter, const char* event) {
    game.dispatchers.global.AddEventListener(event, kestrel::basic::Listener::of(&counter, &Counter::on));
  }
};

}  // namespace battletest
