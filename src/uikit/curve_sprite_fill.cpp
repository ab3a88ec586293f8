/*
 * playEffect records both ends and the start time, and Update turns the seconds since then into a
 * fill through the curve.
 */
#include "uikit/curve_sprite_fill.h"

#include "platform/time.h"

void CurveSpriteFill::Awake() {
  if (!image) image = GetComponent<engine::Image>();
}

void CurveSpriteFill::playEffect(float from, float to) {
  fromValue = from;
  toValue = to;
  startTime = static_cast<float>(engine::Time::time());
}

void CurveSpriteFill::playEffect(float to) {
  // Starting from the fill on screen avoids a jump: interrupted at 0.4, a new run to 0 starts at
  // 0.4. Without an image the previous fromValue stays.
  const engine::Image* fill = image.get();
  playEffect(fill ? fill->fillAmount : fromValue, to);
}

void CurveSpriteFill::Update() {
  engine::Image* fill = image.get();
  if (!fill) return;
  const float elapsed = static_cast<float>(engine::Time::time()) - startTime;
  if (curve.changesAfter(elapsed)) engine::Time::requestFrame();
  fill->fillAmount = engine::lerp(fromValue, toValue, curve.evaluate(elapsed));
}
