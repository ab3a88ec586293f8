#pragma once
// Swaps a monster's body for another look while a buff asks for it: the look is the replaceResource
// of the last of its buffs whose record names one, or the monster's own without one. The body
// reloads only when the wanted look changes.
#include <string>

#include "screens/battle/buff_event_listener.h"

namespace modules::battle {

class DisplayStateEffect : public engine::Cloneable<DisplayStateEffect, BuffEventListener> {
 public:
  std::string currentRes;  // the look now shown; empty: the monster's own

 protected:
  void onBuffChanged(const BuffVo& buff, bool added) override;
};

}  // namespace modules::battle
