#pragma once
// The choice views' part in a fight: the hand view and the pile view answer every card choice with the
// first cards they may take.
#include "stand_ins/screen_stand_in.h"

namespace standins {

class CardChoiceStandIn : public ScreenStandIn {
 public:
  CardChoiceStandIn();

 private:
  void onHandChoice(kestrel::basic::EventData& e);
  void onPileChoice(kestrel::basic::EventData& e);
};

}  // namespace standins
