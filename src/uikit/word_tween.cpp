#include "uikit/word_tween.h"

#include "platform/random.h"
#include "platform/scene/game_object.h"
#include "platform/time.h"

void WordTween::Awake() {
  initPos = transform().localPosition();
  initScale = transform().localScale();
}

namespace {

// A range whose ends are equal is that factor without a draw, so a word floating the same way every
// time leaves the game's random stream as it was.
float drawFactor(engine::Vector2 range) {
  return range.x == range.y ? range.x : engine::Random::Range(range.x, range.y);
}

}  // namespace

void WordTween::OnEnable() {
  const float x = drawFactor(randomPosX);
  const float y = drawFactor(randomPosY);
  const float s = drawFactor(randomScale);
  randomValues = {x, y, s};
  startTime = static_cast<float>(engine::Time::time());
}

void WordTween::Update() {
  engine::Time::requestFrame();
  const float t = (static_cast<float>(engine::Time::time()) - startTime) * timeScale;
  transform().setLocalPosition(
      initPos + engine::Vector3{posX.evaluate(t) * randomValues.x, posY.evaluate(t) * randomValues.y, 0});
  transform().setLocalScale(initScale * (scale.evaluate(t) * randomValues.z));
  if (t > 1) engine::Destroy(&gameObject());
}
