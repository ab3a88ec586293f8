#include "battle/roles/hero_logic.h"

#include <memory>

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

engine::Routine loseFightLater(std::weak_ptr<BaseRoleLogic> fallen) {
  co_await engine::WaitForSeconds{2};
  if (!ModulesManager::battle) co_return;  // the fight's module is gone with the program
  // Only the fight the hero fell in is lost: a run left and begun again by then has a new hero.
  const std::shared_ptr<BaseRoleLogic> hero = fallen.lock();
  if (!hero || battleModel().myState != hero) co_return;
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

void HeroLogic::onDie() {
  // Every later blow on the fallen hero comes here too; the fight is lost once.
  if (defeatAnnounced_) return;
  defeatAnnounced_ = true;
  engine::App::current().scheduler().start(loseFightLater(weak_from_this()));
}

}  // namespace modules::battle
