#include "app/tour_fight.h"

#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "run/setting_module.h"

namespace app {

namespace {
constexpr int kFrameLimit = 1200;
}  // namespace

void untilFirstHand(engine::App& app) {
  const auto& model = modules::battle::battleModel();
  for (int i = 0; i < kFrameLimit && !(model.battleTurnState == modules::battle::BattleTurnState::MY_TURN &&
                                       !model.myCurrentCardList.empty());
       ++i)
    app.runFrame();
  app.advanceSeconds(2.5);
}

void inEachLanguage(engine::App& app, const std::function<void(const char* language)>& shoot) {
  for (const auto& [lanID, lan] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    for (int i = 0; i < kFrameLimit && lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::UpdateTurnCards,
                                                                      kestrel::basic::Args{});
    shoot(lan);
  }
  ModulesManager::setting->logic->changeOrLoadLanID(0);
}

}  // namespace app
