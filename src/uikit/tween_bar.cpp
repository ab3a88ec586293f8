/*
 * Computes each shown value from the tween's start and its total elapsed time, so dropped
 * fractions do not add up over the frames. Both the direct and the counted way end in setData,
 * which keeps text and fill in step.
 */
#include "uikit/tween_bar.h"

#include <string>

#include "platform/time.h"

void TweenBar::setData(int value, int max) {
  if (engine::Text* label = text.get()) label->text = std::to_string(value) + "/" + std::to_string(max);
  if (engine::Image* fill = fillBar.get()) fill->fillAmount = max > 0 ? static_cast<float>(value) / max : 0.0f;
}

void TweenBar::setDataTween(int from, int max, int to, float time) {
  tween_ = Tween{from, max, to, time, 0};
  tweening_ = time > 0;
  setData(tweening_ ? from : to, max);
}

void TweenBar::Update() {
  if (!tweening_) return;
  engine::Time::requestFrame();
  tween_.elapsed += engine::Time::deltaTime();
  // Compared at the precision of the given time, so that 72 frames of 1/60 s make 1.2 s.
  if (static_cast<float>(tween_.elapsed) >= tween_.time) {
    tweening_ = false;
    setData(tween_.to, tween_.max);
    return;
  }
  // Counting from 0 to 10 over 2 s, 0.5 s gives 2.5 and shows 2.
  const double value = tween_.from + tween_.elapsed * (tween_.to - tween_.from) / tween_.time;
  setData(static_cast<int>(value), tween_.max);
}
