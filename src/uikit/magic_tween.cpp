/*
 * Each frame adds to the distance covered and places the object at that share of the line from
 * startPos, so a moving end bends the path without losing progress.
 */
#include "uikit/magic_tween.h"

#include <algorithm>

#include "frame/ui/uguiroot.h"
#include "platform/time.h"
#include "uikit/vector_math.h"

void MagicTween::Update() {
  engine::Time::requestFrame();
  if (engine::GameObject* followed = followItem.get()) {
    const engine::Vector3 at = followed->transform().position();
    endPos = followFromUI2World ? kestrel::uguihelp::UguiRoot::getWorldPosFromUIPos(at) : at;
  }
  movedDis += speed * static_cast<float>(engine::Time::deltaTime());
  const float distance = lengthOf(endPos - startPos);
  // With 3 units covered of 12 the share is 0.25. A line of no length counts as finished, which
  // avoids dividing by zero.
  const float share = distance > 0 ? std::min(movedDis / distance, 1.0f) : 1.0f;
  const engine::Vector3 position = engine::Vector3::lerp(startPos, endPos, share);
  transform().setPosition(position);
  if (lengthOf(position - endPos) > kArrivedDistance) return;
  engine::Destroy(this);
  if (onFinish) onFinish();
}
