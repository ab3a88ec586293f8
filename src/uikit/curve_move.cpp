/*
 * Each step starts from initPos, so rounding errors don't add up; dt 0.5 of len 2 reads the curve
 * at 0.25.
 */
#include "uikit/curve_move.h"

#include "platform/scene/transform.h"

void CurveMove::execute() {
  const float share = len > 0 ? dt / len : 1.0f;
  transform().setPosition(initPos + dir * move.evaluate(share));
}
