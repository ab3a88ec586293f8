#pragma once
// The map screen's part: laying the chapter out when the map is shown.
#include "stand_ins/screen_stand_in.h"

namespace standins {

class MapScreenStandIn : public ScreenStandIn {
 public:
  MapScreenStandIn();

 private:
  void onShow(kestrel::basic::EventData& e);
};

}  // namespace standins
