#pragma once
// The battle screen's part: announcing its panel when shown, taking the decided fight to looting or
// its end at once (the real screen first shows the outcome), and closing when the fight is left.
#include "stand_ins/screen_stand_in.h"

namespace standins {

class BattleScreenStandIn : public ScreenStandIn {
 public:
  BattleScreenStandIn();

 private:
  void onShow(kestrel::basic::EventData& e);
  void onFightDecided(kestrel::basic::EventData& e);
  void onExitBattle(kestrel::basic::EventData& e);
};

}  // namespace standins
