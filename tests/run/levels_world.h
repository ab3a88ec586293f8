/*
 * Builds a one-chapter table, registers a single Levels module and listens on the global
 * dispatcher, so tests can drive the module's model and logic directly and then read back what it
 * announced. The module registry and the data tables are static, so the constructor fills them and
 * the destructor empties them again for the next test. The tables are filled before the module is
 * initialised. Each recorded event adds its name to one list, and show and hide requests also add
 * their module ID and arguments to a second.
 */
#pragma once
// A Levels module registered with the module registry over a chapter map table in the style of our
// content (85 records per chapter), with the events and screens it opens recorded.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "support/test_game.h"

namespace levels_test {

using modules::levels::LevelGrid;
using modules::levels::LevelsModule;
using modules::levels::NodeVo;

struct Opened {
  std::string event;
  int moduleID;
  std::vector<int> args;
  friend bool operator==(const Opened&, const Opened&) = default;
};

// eventRnd is a flat list of pairs with one weight for each pair: {1, 2, 6, 0, 5, 0} with {2, 2,
// 1} gives the pairs (1, 2), (6, 0) and (5, 0) the weights 2, 2 and 1.
inline LevelsBaseVo mapRecord(std::vector<std::int32_t> eventRnd, std::vector<std::int32_t> eventWeight) {
  LevelsBaseVo record;
  record.eventRnd = std::move(eventRnd);
  record.eventWeight = std::move(eventWeight);
  return record;
}

// Column 0 battles, rests before the boss column, mixed battles, events, shops and treasures
// between, and a boss record last.
inline std::vector<LevelsBaseVo> chapterTable(std::int32_t chapter) {
  std::vector<LevelsBaseVo> table;
  // Records go in column by column, the same order as the stored grid, so column 10 starts at
  // index 70 and the boss record follows at index 84.
  for (int col = 0; col < modules::levels::kLevelCols; ++col)
    for (int row = 0; row < modules::levels::kLevelRows; ++row) {
      if (col == 0)
        table.push_back(mapRecord({1, 1}, {1}));
      else if (col == 10)
        table.push_back(mapRecord({3, 0}, {1}));
      else if (row % 2 == 0)
        table.push_back(mapRecord({1, 2, 6, 0, 5, 0}, {2, 2, 1}));
      else
        table.push_back(mapRecord({6, 0, 4, 150, 1, 3}, {2, 1, 2}));
    }
  table.push_back(mapRecord({7, 9}, {1}));
  // ID holds the chapter and is therefore the same in all records of the table; a record's place
  // is known only from its position.
  for (LevelsBaseVo& record : table) record.ID = chapter;
  return table;
}

class LevelsWorld : public ::testing::Test {
 protected:
  LevelsWorld() {
    BaseData::LevelsBaseMap.clear();
    BaseData::LevelsBaseMap[1] = chapterTable(1);
    auto owned = std::make_unique<LevelsModule>();
    // The raw pointer must be taken before the move below, which leaves owned empty. From then on
    // the registry owns the module.
    levels = owned.get();
    ModulesManager::levels = levels;
    ModulesManager::allModules.push_back(std::move(owned));
    levels->init();
    for (const char* name :
         {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
          modules::levels::LevelsEvent::EVENT_UpdateLevelLayout, modules::levels::LevelsEvent::FinishLevelNode})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &LevelsWorld::record));
  }
  ~LevelsWorld() override {
    // Clearing the list destroys the module, so the pointers to it are reset next. The battle
    // loader is a shared slot too, and a loader set by one test would otherwise reach the
    // following one.
    ModulesManager::allModules.clear();
    ModulesManager::levels = nullptr;
    r3::shared::ModulesExtension::battleLoader() = nullptr;
    BaseData::LevelsBaseMap.clear();
  }

  void record(kestrel::basic::EventData& e) {
    events.push_back(e.eventType);
    if (e.eventType != kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW &&
        e.eventType != kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW)
      return;
    Opened o{e.eventType, e.intVal, {}};
    // Screen arguments must be std::int32_t; any other type makes any_cast throw.
    for (const std::any& arg : e.aryVal) o.args.push_back(std::any_cast<std::int32_t>(arg));
    opened.push_back(o);
  }

  modules::levels::LevelsModel& model() { return *levels->model; }
  modules::levels::LevelsLogic& logic() { return *levels->logic; }

  // Declared first, so it exists before the constructor body adds listeners and is still alive
  // when the destructor body destroys the module.
  testsupport::TestGame game;
  engine::Log::Capture log;
  LevelsModule* levels = nullptr;
  std::vector<std::string> events;
  std::vector<Opened> opened;
};

}  // namespace levels_test
