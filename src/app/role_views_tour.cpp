#include "app/role_views_tour.h"

#include <memory>
#include <string>

#include "app/tour_fight.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/model/buff_vo.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/scene/stage.h"

namespace app {

namespace {

using kestrel::basic::Args;
using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;

constexpr std::int32_t kThreeHits = 5023;     // a skill of three hits that shows the attack intent
constexpr std::int32_t kShownBuff = 450;      // a buff of the hero whose number counts its firings
constexpr const char* kHeroBuffIcon = "gameroot/uiroot/battlePanel/MyHPView/Buffs/buff1";

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// The first monster announces three hits of 6; a blow of 6 lands on it and the hero's defence
// takes one whole.
void showIntentsAndBlows() {
  modules::battle::BattleModel& model = *ModulesManager::battle->model;
  if (model.enemyStates.empty()) return;
  const auto& monster = model.enemyStates.front();
  if (const auto skill = BaseData::SkillBaseMap.find(kThreeHits); skill != BaseData::SkillBaseMap.end()) {
    monster->nextSkill = &skill->second;
    monster->next_act_data = 6;
    events().DispatchEvent(BattleEvent::UpdateNextSkill, Args{monster});
  }
  events().DispatchEvent(BattleEvent::OnRoleHurt, Args{std::shared_ptr<BaseRoleLogic>(monster), 6});
  events().DispatchEvent(BattleEvent::OnRoleHurt, Args{std::shared_ptr<BaseRoleLogic>(model.myState), -1});
}

// The hero holds the buff, and the pointer rests on its icon.
void hoverAHeroBuff(engine::App& app) {
  modules::battle::BattleModel& model = *ModulesManager::battle->model;
  const auto record = BaseData::BuffBaseMap.find(kShownBuff);
  if (record == BaseData::BuffBaseMap.end()) return;
  auto buff = std::make_shared<modules::battle::BuffVo>();
  buff->baseVo = &record->second;
  buff->executeExtraTimes = 1;
  model.myState->buffs.push_back(buff);
  events().DispatchEvent(BattleEvent::MpHpUpdate, Args{std::shared_ptr<BaseRoleLogic>(model.myState)});
  app.runFrames(2);
  const engine::GameObject* icon = engine::Stage::current().Find(kHeroBuffIcon);
  if (!icon || !icon->rectTransform()) return;
  const engine::Vector2 world = icon->transform().TransformPoint(icon->rectTransform()->rect().center());
  engine::EventSystem::current().injectPointerMove(engine::Camera::main()->worldToScreen(world));
}

}  // namespace

void shootRoleViews(engine::App& app, const TourShot& shot, std::int32_t group) {
  forEachLanguageOverAFight(app, group, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    app.advanceSeconds(4.5);  // the hero's turn has come and its banner has gone
    showIntentsAndBlows();
    app.advanceSeconds(0.3);
    shootBothSizes(shot, "role_views" + suffix);
    hoverAHeroBuff(app);
    app.runFrames(3);
    shootBothSizes(shot, "role_buff_tip" + suffix);
    engine::EventSystem::current().injectPointerMove({5, 5});
  });
}

}  // namespace app
