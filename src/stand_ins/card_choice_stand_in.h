#pragma once
// The hand view's part in a fight: it answers every choice in the hand with the first cards it may take.
#include "stand_ins/screen_stand_in.h"

namespace standins {

class CardChoiceStandIn : public ScreenStandIn {
 public:
  CardChoiceStandIn();

 private:
  void onHandChoice(kestrel::basic::EventData& e);
};

}  // namespace standins
