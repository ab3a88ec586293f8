#pragma once
// Aiming a card at one monster by keys. The targets are the monsters that may be attacked, left to
// right on the field. The aimed one is the battle service's selected target, lit as the pointer
// lights it, and the targeting arrow points at it because the pointer is set on its body for the
// length of the aim and put back after. Confirming finishes the arrow as a release over the monster
// would; cancelling finishes it over no monster, which plays nothing. Moving the mouse hands the aim
// back to the pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/roles/monster_logic.h"
#include "platform/math.h"
#include "platform/scene/object.h"
#include "screens/battle/card_target_arrow.h"

namespace modules::battle {

class KeyAim {
 public:
  // The keys aim a card now: the arrow they opened is up and the pointer has not taken it over.
  bool active() const;
  // The card the keys aim: its place in the hand.
  std::size_t card() const { return card_; }

  // The arrow opened for the hand's card `card` pressed by a key: aims at the leftmost target.
  void begin(CardTargetArrow& arrow, std::size_t card);
  // The next target to the right (by > 0) or left, round the ends.
  void step(int by);
  void confirm();
  void cancel();
  // Every frame: keeps the aimed monster the target and the pointer on its body while the keys aim,
  // and lets go once the arrow closed some other way or the mouse moved.
  void keep();

 private:
  std::shared_ptr<MonsterLogic> target() const;
  void aimAt(const std::shared_ptr<MonsterLogic>& monster);
  // Sets the pointer there for the aim.
  void park(engine::Vector2 screen);
  void finish();

  engine::Ref<CardTargetArrow> arrow_;
  std::weak_ptr<MonsterLogic> target_;
  std::size_t card_ = 0;
  engine::Vector2 pointerBefore_{};
  std::optional<engine::Vector2> parkedAt_;  // where the pointer was set, while it stays there
  std::int64_t parkedFrame_ = 0;             // the frame count when it was set
};

}  // namespace modules::battle
