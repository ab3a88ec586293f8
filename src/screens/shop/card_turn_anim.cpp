/*
 * Plays a timed card turn by scaling the parent entry's width, starting afresh each time the
 * object is enabled.
 */
#include "screens/shop/card_turn_anim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/game_object.h"
#include "platform/time.h"

namespace modules::treasure {

void CardTurnAnim::OnEnable() {
  startedAt_ = engine::Time::time();
  setWidth(1);
}

void CardTurnAnim::Update() {
  const double share = std::clamp((engine::Time::time() - startedAt_) / kSeconds, 0.0, 1.0);
  // The back narrows to the card's edge, then the face widens from it.
  if (engine::GameObject* back = gameObject().Find("back")) back->SetActive(share < 0.5);
  // The cosine's size gives the width: 1 at the start, about 0.71 at a quarter, 0 at half, 1 at
  // the end.
  setWidth(static_cast<float>(std::abs(std::cos(std::numbers::pi * share))));
  if (share >= 1) gameObject().SetActive(false);
}

// Restores the full width when the turn is cut short.
void CardTurnAnim::OnDisable() { setWidth(1); }

void CardTurnAnim::setWidth(float share) const {
  engine::Transform* card = gameObject().transform().parent();
  if (!card) return;
  const engine::Vector3 scale = card->localScale();
  // The x scale is replaced, not multiplied, so the entry's resting x scale has to be 1.
  card->setLocalScale({share, scale.y, scale.z});
}

}  // namespace modules::treasure
