#pragma once
// On the copy of a card leaving the hand: its face starts to dissolve once `burnAt` (game time) has
// come. Checked each frame rather than waited for, so that the fly-off adds no deadline to the
// frame clock (the headless game skips idle frames up to the next one).
#include "platform/scene/component.h"
#include "screens/cards/card_ui.h"

namespace modules::battle {

class CardFlyOff : public engine::Cloneable<CardFlyOff> {
 public:
  engine::Ref<CardUI> face;
  double burnAt = 0;

 protected:
  void Update() override;

 private:
  bool burning_ = false;
};

}  // namespace modules::battle
