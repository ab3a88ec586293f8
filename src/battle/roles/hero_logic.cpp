#include "battle/roles/hero_logic.h"

#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "platform/app.h"
#include "platform/routine.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
topinfo::TopInfoModel& runState() { return *r3::shared::ModulesExtension::getUserData(); }

void dispatch(const char* event, kestrel::basic::Args args) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(event, std::move(args));
}

void dispatchUpdateHP() { dispatch(topinfo::TopInfoEvent::UpdateHP, {}); }

engine::Routine loseFightLater() {
  co_await engine::WaitForSeconds{2};
  if (!ModulesManager::battle) co_return;  // the fight's module is gone with the program
  const BattleTurnState state = battleModel().battleTurnState;
  if (state != BattleTurnState::EXIT && state != BattleTurnState::LOOTING) dispatch(BattleEvent::BattleFinish, {false});
}
}  // namespace

HeroLogic::HeroLogic() {
  const auto role = BaseData::RoleBaseMap.find(1);
  mp = mpMax = role != BaseData::RoleBaseMap.end() ? role->second.power : 0;
  dispatch(BattleEvent::MpHpUpdate, {});
}

std::int32_t HeroLogic::hp() const { return runState().hp; }

void HeroLogic::setHp(std::int32_t value) {
  runState().hp = value;
  dispatchUpdateHP();
}

std::int32_t HeroLogic::hpMax() const { return runState().hpMax; }

void HeroLogic::setHpMax(std::int32_t value) {
  runState().hpMax = value;
  dispatchUpdateHP();
}

void HeroLogic::costHP(std::int32_t cost, std::int32_t& finalCost, bool& fullDefence,
                       const std::shared_ptr<BaseRoleLogic>& attacker) {
  BaseRoleLogic::costHP(cost, finalCost, fullDefence, attacker);
  if (finalCost > 0) ++battleModel().thisTurnHeroHurtCount;
}

void HeroLogic::onDie() { engine::App::current().scheduler().start(loseFightLater()); }

}  // namespace modules::battle
