/*
 * Listens for the main view being shown and, when the event's number is the Levels module, reports
 * the map screen as started.
 */
#include "stand_ins/map_screen_stand_in.h"

#include "frame/module_enum.h"
#include "run/levels/map_screen_contract.h"

namespace standins {

MapScreenStandIn::MapScreenStandIn() { hear(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, &MapScreenStandIn::onShow); }

void MapScreenStandIn::onShow(kestrel::basic::EventData& e) {
  if (e.intVal == ModuleEnum::Levels) modules::levels::map_screen::started();
}

}  // namespace standins
