/*
 * Builds the world that the passport tests run in and writes down what it sends. The constructor
 * empties the shared tables, registers four modules with ModulesManager, initialises them and then
 * listens on the global dispatcher; a test fills the tables through `role` and `trait`, acts on a
 * module and compares `events`, `shown` and `flashTips`. Tables and module pointers are static, so
 * the destructor has to undo them or they would leak into the next test.
 */
#pragma once
// The progress, run-state, map and start-menu modules registered as in the game, with small role,
// trait and chapter tables, over the headless test game. Every event name is recorded in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "support/test_game.h"

namespace passporttest {

// Main-view requests are kept with their module ID, so that a test can compare the whole sequence
// in one go.
struct Shown {
  std::string event;
  int moduleID;
  friend bool operator==(const Shown&, const Shown&) = default;
};

class PassportWorld : public ::testing::Test {
 protected:
  PassportWorld() {
    resetTables();
    // The order of registration is the order of the module list, which the loop below follows and
    // where passport comes first.
    passport = add(ModulesManager::passport);
    startMenu = add(ModulesManager::startMenu);
    levels = add(ModulesManager::levels);
    topInfo = add(ModulesManager::topInfo);
    // Runs only after all four pointers are set, so an init that looks up another of these modules
    // finds it.
    for (auto& module : ModulesManager::allModules) module->init();
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                             modules::passport::PassportEvent::EVENT_LOGIN,
                             modules::passport::PassportEvent::EVENT_ROLE_UPDATE, "ShowFlashTip"})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &PassportWorld::record));
  }
  ~PassportWorld() override {
    // The list owns the modules. They are destroyed here, while `game` still exists, because
    // members go only after this body; the static pointers are then cleared so that none is left
    // dangling.
    ModulesManager::allModules.clear();
    ModulesManager::passport = nullptr;
    ModulesManager::startMenu = nullptr;
    ModulesManager::levels = nullptr;
    ModulesManager::topInfo = nullptr;
    resetTables();
  }

  static void resetTables() {
    BaseData::RoleBaseMap.clear();
    BaseData::CardBaseMap.clear();
    BaseData::InitialDispositionBaseMap.clear();
    BaseData::LevelsBaseMap.clear();
    BaseData::LanguageBaseMap.clear();
  }
  // Returns the entry in the table itself, so callers can set further fields on it. Calling it
  // again for the same ID changes only the lock fields and keeps the rest.
  static RoleBaseVo& role(std::int32_t id, std::int32_t unlockType, std::vector<std::int32_t> unlockValue = {}) {
    RoleBaseVo& r = BaseData::RoleBaseMap[id];
    r.ID = id;
    r.unlockType = unlockType;
    r.unlockValue = std::move(unlockValue);
    return r;
  }
  static void trait(std::int32_t id, std::int32_t weight, std::int32_t justice = 0, std::int32_t intelligence = 0,
                    std::int32_t massacre = 0) {
    InitialDispositionBaseVo& t = BaseData::InitialDispositionBaseMap[id];
    t.ID = id;
    t.weight = weight;
    t.justice = justice;
    t.intelligence = intelligence;
    t.massacre = massacre;
  }

  // flashTips and shown repeat part of `events` along with the payload: the text for a tip, the
  // module ID for a main view.
  void record(kestrel::basic::EventData& e) {
    events.push_back(e.eventType);
    if (e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW ||
        e.eventType == kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW)
      shown.push_back({e.eventType, e.intVal});
    if (e.eventType == "ShowFlashTip") flashTips.push_back(e.strVal);
  }

  testsupport::TestGame game;
  engine::Log::Capture log;  // module screens have no packs here; their load errors stay in the capture
  modules::passport::PassportModule* passport = nullptr;
  modules::startmenu::StartMenuModule* startMenu = nullptr;
  modules::levels::LevelsModule* levels = nullptr;
  modules::topinfo::TopInfoModule* topInfo = nullptr;
  std::vector<std::string> events;
  std::vector<Shown> shown;
  std::vector<std::string> flashTips;

 private:
  template <class M>
  static M* add(M*& field) {
    auto module = std::make_unique<M>();
    field = module.get();
    ModulesManager::allModules.push_back(std::move(module));
    return field;
  }
};

}  // namespace passporttest
