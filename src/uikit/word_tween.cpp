/*
 * Moves and scales an object along curves relative to the transform taken in Awake, with factors
 * drawn anew in OnEnable, until Update destroys it.
 */
#include "uikit/word_tween.h"

#include "platform/random.h"
#include "platform/scene/game_object.h"
#include "platform/time.h"

void WordTween::Awake() {
  initPos = transform().localPosition();
  initScale = transform().localScale();
}

void WordTween::OnEnable() {
  const float x = engine::Random::Range(randomPosX.x, randomPosX.y);
  const float y = engine::Random::Range(randomPosY.x, randomPosY.y);
  const float s = engine::Random::Range(randomScale.x, randomScale.y);
  randomValues = {x, y, s};
  startTime = static_cast<float>(engine::Time::time());
}

void WordTween::Update() {
  const float t = (static_cast<float>(engine::Time::time()) - startTime) * timeScale;
  transform().setLocalPosition(
      initPos + engine::Vector3{posX.evaluate(t) * randomValues.x, posY.evaluate(t) * randomValues.y, 0});
  transform().setLocalScale(initScale * (scale.evaluate(t) * randomValues.z));
  // Only a timeScale above 0 ever gets t past 1: at 2 the word goes after about 0.5 s.
  if (t > 1) engine::Destroy(&gameObject());
}
