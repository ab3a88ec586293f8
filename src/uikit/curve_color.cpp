/*
 * Each frame blends all four channels, alpha included, between the two colours by the curve's
 * value at the game time.
 */
#include "uikit/curve_color.h"

#include "platform/time.h"

void CurveColor::Awake() {
  if (!ui) ui = GetComponent<engine::Graphic>();
}

void CurveColor::Update() {
  engine::Graphic* graphic = ui.get();
  if (!graphic) return;
  const auto now = static_cast<float>(engine::Time::time());
  // Another frame is requested only while the curve still changes after now.
  if (curve.changesAfter(now)) engine::Time::requestFrame();
  const float t = curve.evaluate(now);
  graphic->color = {engine::lerp(fromColor.r, toColor.r, t), engine::lerp(fromColor.g, toColor.g, t),
                    engine::lerp(fromColor.b, toColor.b, t), engine::lerp(fromColor.a, toColor.a, t)};
}
