#pragma once
// The run's modules registered as in the game (progress, map, fight, run state, items, events,
// rest site, shop, treasure and loot), over empty tables that each test fills in code, on the
// headless test game. Screens are shown and hidden by module ID; those requests and the other
// events of the run are recorded in order.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_module.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "reward_tables.h"
#include "rewards/adventure_module.h"
#include "rewards/battle_loots_module.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "rewards/rest_module.h"
#include "rewards/shop_module.h"
#include "rewards/treasure_module.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "support/test_game.h"

namespace rewardstest {

class RewardsWorld : public ::testing::Test {
 protected:
  RewardsWorld() {
    clearTables();
    add(ModulesManager::passport);
    add(ModulesManager::levels);
    add(ModulesManager::battle);
    add(ModulesManager::topInfo);
    add(ModulesManager::magicWeapon);
    add(ModulesManager::drug);
    add(ModulesManager::rest);
    add(ModulesManager::shop);
    add(ModulesManager::adventure);
    add(ModulesManager::treasure);
    add(ModulesManager::battleLoots);
    for (auto& module : ModulesManager::allModules) module->init();
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                             "FinishLevelNode", "CardDelete", "ExitBattle", "ShowCardTip", "ShowCommTip"})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &RewardsWorld::record),
                                               /*callFirst=*/true);
    r3::shared::ModulesExtension::battleLoader() = [this](std::int32_t type, std::int32_t group) {
      events.push_back("battle " + std::to_string(type) + " " + std::to_string(group));
    };
    // A map whose node [0, 0] the hero stands on, so that finishing a node has one to finish.
    auto& map = *ModulesManager::levels->model;
    map.levelLayoutData.emplace();
    (*map.levelLayoutData)[0][0].valid = true;
    map.currentNodeIndex = {0, 0};
    runLogic().updateHP(50, 80);
    runLogic().updateMoney(100);
  }
  ~RewardsWorld() override {
    r3::shared::ModulesExtension::battleLoader() = nullptr;
    ModulesManager::removeAll();
    clearTables();
    // Screens shown here start loading their packs; a load left half-way would hold up the next test.
    kestrel::basic::AssetBundleManager::allitems.clear();
  }

  static void clearTables() {
    BaseData::CardBaseMap.clear();
    BaseData::DropBaseMap.clear();
    BaseData::DropItemBaseMap.clear();
    BaseData::DropGroupBaseMap.clear();
    BaseData::GlobalBaseMap.clear();
    BaseData::ShopBaseMap.clear();
    BaseData::RandomEventBaseMap.clear();
    BaseData::DialogueBaseMap.clear();
    BaseData::EventEffectBaseMap.clear();
    BaseData::LanguageBaseMap.clear();
  }

  // ---- Tables
  static CardBaseVo& item(std::int32_t id, std::int32_t itemType = 1) {
    CardBaseVo& card = BaseData::CardBaseMap[id];
    card.ID = id;
    card.itemType = itemType;
    card.initialWeight = 10;
    return card;
  }
  static void pool(std::int32_t pool, const std::vector<std::int32_t>& cards) { cardPool(pool, cards); }
  // A shelf row of the shop drawing from one card pool.
  static void shelf(std::int32_t id, std::int32_t fromPool) {
    ShopBaseVo& row = BaseData::ShopBaseMap[id];
    row.ID = id;
    row.itemType = 1;
    row.unlockValue = std::vector<std::int32_t>{fromPool};
    row.weight = std::vector<std::int32_t>{1};
  }
  static void drop(std::int32_t dropID, std::int32_t rewardType, std::int32_t fromPool, std::int32_t count = 1) {
    alwaysDrop(dropID, rewardType, fromPool, count);
  }

  // ---- Run state
  static modules::topinfo::TopInfoModel& run() { return *ModulesManager::topInfo->model; }
  static modules::topinfo::TopInfoLogic& runLogic() { return *ModulesManager::topInfo->logic; }
  static std::set<std::int32_t>& gotCards() { return ModulesManager::passport->model->gotCards; }
  static modules::battle::BattleModel& fight() { return *ModulesManager::battle->model; }
  static modules::drug::DrugLogic& elixirs() { return *ModulesManager::drug->logic; }
  static void show(std::int32_t moduleID, kestrel::basic::Args args = {}) {
    kestrel::ui::ShowViewCmd(moduleID, std::move(args)).execute();
  }
  static void hide(std::int32_t moduleID) { kestrel::ui::HideViewCmd(moduleID).execute(); }

  // The events recorded since the last call, and forgotten.
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  testsupport::TestGame game;
  engine::Log::Capture log;  // screens have no packs here; their load errors stay in the capture
  std::vector<std::string> events;
  std::vector<std::any> lastArgs;  // the arguments of the last recorded event

 private:
  template <class M>
  void add(M*& field) {
    auto module = std::make_unique<M>();
    field = module.get();
    ModulesManager::allModules.push_back(std::move(module));
  }
  void record(kestrel::basic::EventData& e) {
    const bool screen = e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW ||
                        e.eventType == kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW;
    if (!screen) {
      events.push_back(e.eventType);
    } else {
      events.push_back(std::string(e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW ? "show " : "hide ") +
                       std::to_string(e.intVal));
    }
    lastArgs = e.aryVal;
  }
};

}  // namespace rewardstest
