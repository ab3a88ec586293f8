#pragma once
// The loot screen of a fight won on the real battle screen: role 1's fight of the chapter's first
// battle map group, its monsters killed by the rules, then the loot screen under
// "gameroot/uiroot/BattleLootsPanel" on the screen stand. The fight's own loot can be replaced by
// entries of a test's choosing; the screens shown and hidden and the common tips asked for are heard.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/battle_panel_stand.h"
#include "battle/battle_enums.h"
#include "battle/roles/battle_access.h"
#include "battle/roles/monster_logic.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/tip_commands.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/loot/battle_loots_view.h"

namespace loottest {

using modules::battle::LootVo;

class LootStand : public battlepaneltest::BattlePanelStand {
 protected:
  static constexpr const char* kLootPanel = "gameroot/uiroot/BattleLootsPanel";

  LootStand() {
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                             modules::tipmanager::TipManagerEvent::ShowCommTip})
      global().AddEventListener(name, hear);
  }
  ~LootStand() override {
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                             modules::tipmanager::TipManagerEvent::ShowCommTip})
      global().RemoveEventListener(name, hear);
  }

  // Every monster dies; the fight is won and the loot screen comes up over the battle screen.
  void winTheFight() {
    for (const auto& monster : model().enemyStates) modules::battle::battleLogic().killMonster(monster);
    ASSERT_TRUE(game.runUntil([] { return modules::battleloots::BattleLootsView::shown() != nullptr; }, 600))
        << "no loot screen after the win";
    loot.seconds(1);
  }
  // The fight's loot becomes `entries`, as the screen hears of a change of the list.
  void offer(std::vector<std::shared_ptr<LootVo>> entries) {
    model().boots.assign(entries.begin(), entries.end());
    global().DispatchEvent(modules::battle::BattleEvent::BootsChanged, kestrel::basic::Args{});
    loot.frames(1);
  }
  static std::shared_ptr<LootVo> entry(std::int32_t type, std::int32_t item, std::int32_t count,
                                       std::vector<std::int32_t> offered = {}) {
    auto made = std::make_shared<LootVo>();
    made->bootType = type;
    made->itemID = item;
    made->count = count;
    if (!offered.empty()) made->selItems = std::move(offered);
    return made;
  }
  // The first records of the card table of that kind of item.
  static std::vector<std::int32_t> firstIDs(std::int32_t itemType, std::size_t count) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
      if (record.itemType == itemType && ids.size() < count) ids.push_back(id);
    return ids;
  }
  static std::string entryPath(std::size_t index) { return "frame/bootGroup/entry" + std::to_string(index); }
  static modules::battleloots::BattleLootsView& view() { return *modules::battleloots::BattleLootsView::shown(); }
  static modules::topinfo::TopInfoModel& hero() { return *ModulesManager::topInfo->model; }
  static std::set<std::int32_t>& obtained() { return ModulesManager::passport->model->gotCards; }

  // The modules shown ("show N") and hidden ("hide N") since the stand was set up, in order.
  std::vector<std::string> screens;
  std::vector<std::string> tips;
  kestrel::basic::Args lastShownArgs;
  testsupport::ScreenStand loot{game.app, game.engine.render, kLootPanel};
  testsupport::ScreenStand ui{game.app, game.engine.render, "gameroot/uiroot"};
  const kestrel::basic::Listener hear = kestrel::basic::Listener::bind(
      this, "loot stand", std::function([this](kestrel::basic::EventData& e) {
        if (e.eventType == modules::tipmanager::TipManagerEvent::ShowCommTip) {
          tips.push_back(e.arg<std::string>(0) + " | " + e.arg<std::string>(1));
          return;
        }
        const bool shown = e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW;
        screens.push_back((shown ? "show " : "hide ") + std::to_string(e.intVal));
        if (shown) lastShownArgs = e.aryVal;
      }));
};

}  // namespace loottest
