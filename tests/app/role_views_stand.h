#pragma once
// A fight of the booted game with the role status views on it: the hero's view from "heroHPView"
// and a monster's view from "MonsterHPView" for each monster that comes on, made as the battle
// panel makes them, under a layer of their own. The fight is the skeleton and the ghost, whose HP
// is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/boot/launch.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "screens/battle/hero_ui.h"
#include "screens/battle/monster_ui.h"
#include "stand_ins/run_stand_ins.h"
#include "support/screen_stand.h"

namespace roleviewtest {

using modules::battle::BattleEvent;
using modules::battle::HeroUI;
using modules::battle::MonsterLogic;
using modules::battle::MonsterUI;

class RoleViewsStand : public ::testing::Test {
 protected:
  static constexpr std::int32_t kGroup = 2;     // a chapter's fight group
  static constexpr std::int32_t kLayout = 11;   // its row with the skeleton and the ghost
  static constexpr std::int32_t kSkeleton = 2007;
  static constexpr std::int32_t kGhost = 2008;  // type 99
  static constexpr const char* kLayer = "roleViews";

  RoleViewsStand() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
    standIns.emplace();  // the boot's modules forget every listener made before them
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    ModulesManager::passport->logic->createRole(1, {});
    ModulesManager::passport->logic->loginRole();
    game.app.runFrames(3);
    std::erase_if(BaseData::BattleMapBaseMap[kGroup], [](const BattleMapBaseVo& row) { return row.fbID != kLayout; });
    engine::GameObject& uiroot = *engine::Stage::current().Find("gameroot/uiroot");
    layer = engine::GameObject::create(kLayer, &uiroot, engine::GameObject::Kind::Interface);
    layer->rectTransform()->stretch();
    global().AddEventListener(BattleEvent::CreateEnemy,
                              kestrel::basic::Listener::bind(this, "monster views", std::function([this](kestrel::basic::EventData& e) {
                                MonsterUI* view = MonsterUI::create(*layer, static_cast<int>(layer->childCount()));
                                ASSERT_NE(view, nullptr);
                                const auto monster = e.arg<std::shared_ptr<MonsterLogic>>(1);
                                view->init(*e.arg<engine::Ref<engine::GameObject>>(0).get(), monster);
                                view->gameObject().name = "monster" + std::to_string(monster->monsterID);
                              })));
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER), kGroup);
    stand.seconds(6);  // the chapter's title has gone
    engine::PackResolver assets = ModulesManager::uiResolver();
    engine::GameObject* heroView = engine::instantiateTemplate(modules::battle::kHeroStatusTemplate, assets, layer.get());
    heroView->name = "MyHPView";
    hero = heroView->AddComponent<HeroUI>();
    stand.frames(2);
  }

  static bool startMenuUp() {
    auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
  }
  static kestrel::basic::EventDispatcher& global() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }

  std::shared_ptr<MonsterLogic> monster(std::int32_t id) const {
    for (const auto& m : model().enemyStates)
      if (m->monsterID == id) return m;
    ADD_FAILURE() << "no monster " << id << " in the fight";
    return nullptr;
  }
  // A monster's view is named "monster<ID>" under the layer.
  MonsterUI* uiOf(const std::shared_ptr<MonsterLogic>& m) const {
    for (const auto& child : layer->children())
      if (auto* view = child->GetComponent<MonsterUI>(); view && view->enemyStateVo == m && !child->isDestroyed()) return view;
    return nullptr;
  }

  boottest::BootedGame game;
  std::optional<standins::RunStandIns> standIns;
  testsupport::ScreenStand stand{game.app, game.engine.render, std::string("gameroot/uiroot/") + kLayer};
  engine::Ref<engine::GameObject> layer;
  engine::Ref<HeroUI> hero;
};

}  // namespace roleviewtest
