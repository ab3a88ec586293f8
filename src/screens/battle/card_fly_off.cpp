/*
 * Starts the face's dissolve once, on the first frame at or after `burnAt`.
 */
#include "screens/battle/card_fly_off.h"

#include "platform/time.h"

namespace modules::battle {

void CardFlyOff::Update() {
  if (burning_ || engine::Time::time() < burnAt || !face) return;
  burning_ = true;
  face->PlayDestoryEffect();
}

}  // namespace modules::battle
