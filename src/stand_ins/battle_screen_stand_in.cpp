/*
 * Stands in for the battle screen by answering three events with the matching calls of the battle
 * screen contract, drawing nothing and adding no delay of its own.
 */
#include "stand_ins/battle_screen_stand_in.h"

#include "battle/battle_event.h"
#include "battle/battle_screen_contract.h"
#include "frame/module_enum.h"

namespace standins {

namespace battle_screen = modules::battle::battle_screen;
using modules::battle::BattleEvent;

BattleScreenStandIn::BattleScreenStandIn() {
  hear(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, &BattleScreenStandIn::onShow);
  hear(BattleEvent::BattleFinish, &BattleScreenStandIn::onFightDecided);
  hear(BattleEvent::ExitBattle, &BattleScreenStandIn::onExitBattle);
}

void BattleScreenStandIn::onShow(kestrel::basic::EventData& e) {
  // The show event names its module in intVal, so other modules' panels must not report the battle
  // as ready.
  if (e.intVal == ModuleEnum::Battle) battle_screen::ready();
}

void BattleScreenStandIn::onFightDecided(kestrel::basic::EventData& e) { battle_screen::decided(e.arg<bool>(0)); }

void BattleScreenStandIn::onExitBattle(kestrel::basic::EventData&) { battle_screen::left(); }

}  // namespace standins
