#pragma once
// Every stand-in of a run, for a game whose run screens have no templates yet: the simulator, the
// screenshot tour and the whole-run tests hold one while they play.
#include "stand_ins/map_screen_stand_in.h"

namespace standins {

struct RunStandIns {
  MapScreenStandIn map;
};

}  // namespace standins
