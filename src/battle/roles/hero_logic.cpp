#include "battle/roles/hero_logic.h"

#include "frame/event_dispatcher.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
topinfo::TopInfoModel& runState() { return *r3::shared::ModulesExtension::getUserData(); }

void dispatchUpdateHP() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(topinfo::TopInfoEvent::UpdateHP,
                                                                    kestrel::basic::Args{});
}
}  // namespace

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

}  // namespace modules::battle
