/*
 * Pins down curve evaluation and time wrapping with tables of inputs and expected values. A time
 * outside the keys is first folded into their span by the wrap mode of that side, then the segment
 * it lands in is interpolated from its values and tangents, or held when a tangent is infinite.
 * wrapTime does the same folding for a clip that starts at 0.
 */
#include "platform/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

namespace {

// Used as a tangent, it turns a segment into a step.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Works on its own copy, so the shared `ramp` keeps its wrap modes for the other rows.
AnimationCurve wrapped(AnimationCurve curve, WrapMode pre, WrapMode post) {
  curve.preWrapMode = pre;
  curve.postWrapMode = post;
  return curve;
}

struct CurveCase {
  std::string what;
  AnimationCurve curve;
  float time;
  float expected;
};

}  // namespace

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndWrapModes) {
  // The late start shows that wrapping counts from the first key, not from 0: looping at time 0
  // lands on 2, where the slope of 5 gives 5.
  const AnimationCurve ramp = AnimationCurve::linear(1, 0, 3, 10);  // starts at 1, lasts 2
  const AnimationCurve stairs({{0, 1, kInf, kInf}, {1, 3, kInf, kInf}, {2, 5, kInf, kInf}});
  // Tangents scale with segment length: at the middle of {0, 0, 0, 1} to {2, 4, 0, 0} the value is
  // 0.5*4 + 0.125*2*1 = 2.25. Ping-pong repeats every two lengths: 5.5 is 4.5 past the start, 4.5
  // - 4 = 0.5, so it reads the ramp at 1.5 and gets 2.5.
  const std::vector<CurveCase> cases = {
      {"empty curve", AnimationCurve(), 3, 0},
      {"single key before", AnimationCurve::constant(7), -5, 7},
      {"single key after", AnimationCurve::constant(7), 5, 7},
      {"linear at a key", ramp, 1, 0},
      {"linear inside", ramp, 1.5f, 2.5f},
      {"linear at the last key", ramp, 3, 10},
      {"ease midpoint", AnimationCurve::easeInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease starts slowly", AnimationCurve::easeInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"hermite with tangents", AnimationCurve({{0, 0, 0, 1}, {2, 4, 0, 0}}), 1, 2.25f},
      {"keys given out of order", AnimationCurve({{2, 4, 0, 0}, {0, 0, 0, 1}}), 1, 2.25f},
      {"step holds the earlier key", stairs, 0.99f, 1},
      {"step takes the next key on time", stairs, 1, 3},
      {"step between later keys", stairs, 1.5f, 3},
      {"an infinite leaving tangent is a step", AnimationCurve({{0, 2, 0, kInf}, {1, 8, 0, 0}}), 0.7f, 2},
      {"an infinite arriving tangent is a step", AnimationCurve({{0, 2, 0, 0}, {1, 8, -kInf, 0}}), 0.7f, 2},
      {"clamp before", wrapped(ramp, WrapMode::ClampForever, WrapMode::ClampForever), 0, 0},
      {"clamp after", wrapped(ramp, WrapMode::ClampForever, WrapMode::ClampForever), 4, 10},
      {"once before", wrapped(ramp, WrapMode::Once, WrapMode::Once), -10, 0},
      {"once after", wrapped(ramp, WrapMode::Once, WrapMode::Once), 10, 10},
      {"loop before", wrapped(ramp, WrapMode::Loop, WrapMode::Once), 0, 5},
      {"loop after", wrapped(ramp, WrapMode::Once, WrapMode::Loop), 3.5f, 2.5f},
      {"loop far after", wrapped(ramp, WrapMode::Once, WrapMode::Loop), 9.5f, 2.5f},
      {"ping-pong before mirrors", wrapped(ramp, WrapMode::PingPong, WrapMode::Once), 0.5f, 2.5f},
      {"ping-pong after runs back", wrapped(ramp, WrapMode::Once, WrapMode::PingPong), 3.5f, 7.5f},
      {"ping-pong second pass runs forward", wrapped(ramp, WrapMode::Once, WrapMode::PingPong), 5.5f, 2.5f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, WrapTimeMapsClipTimeIntoItsLength) {
  struct Case {
    WrapMode mode;
    float time, expected;
  };
  // With length 1, ping-pong at 1.25 is on its way back, 2 - 1.25 = 0.75, while a loop at -0.25
  // enters from the end at 0.75.
  const std::vector<Case> cases = {
      {WrapMode::Once, 1.25f, 1},      {WrapMode::ClampForever, -0.5f, 0}, {WrapMode::Loop, 1.25f, 0.25f},
      {WrapMode::Loop, -0.25f, 0.75f}, {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(engine::wrapTime(c.mode, c.time, 1), c.expected, 1e-6f) << static_cast<int>(c.mode) << " " << c.time;
  // A zero length leaves nothing to divide by, so it needs an answer of its own.
  EXPECT_EQ(engine::wrapTime(WrapMode::Loop, 3, 0), 0) << "a clip without length stays at its start";
}
