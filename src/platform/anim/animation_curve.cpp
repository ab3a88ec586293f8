/*
 * Reads values off keyframed curves. evaluate() folds the time into the key range with wrap(),
 * finds the neighbouring keys by binary search and blends them in segment(). The constructor sorts
 * the keys once, and the search, wrap() and changesAfter() rely on that order.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float positiveModulo(float x, float m) {
  // fmod keeps the sign of x: for x = -0.25 and m = 1 it gives -0.25, which becomes 0.75.
  const float r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}

}  // namespace

float wrapTime(WrapMode mode, float time, float length) {
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::Loop:
      return positiveModulo(time, length);
    case WrapMode::PingPong: {
      // One period runs there and back: with length 2, time 3 gives u = 3 and reads as 1.
      const float u = positiveModulo(time, 2 * length);
      return u <= length ? u : 2 * length - u;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, length);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable, so of keys sharing a time the one given last sets the value from that time
  // on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

float AnimationCurve::wrap(float time) const {
  const float start = keys_.front().time;
  const float end = keys_.back().time;
  // The offset is negative here. With keys from 1 to 3 looping, time 0.5 becomes -0.5, wraps to
  // 1.5 and reads at 2.5.
  if (time < start) return start + wrapTime(preWrapMode, time - start, end - start);
  if (time > end) return start + wrapTime(postWrapMode, time - start, end - start);
  return time;
}

float AnimationCurve::segment(const Keyframe& from, const Keyframe& to, float time) const {
  const float span = to.time - from.time;
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Halfway,
  // the values weigh 0.5 each and the tangents 0.125 and -0.125 times span.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

bool AnimationCurve::changesAfter(float time) const {
  if (keys_.size() < 2) return false;
  const auto repeats = [](WrapMode m) { return m == WrapMode::Loop || m == WrapMode::PingPong; };
  return repeats(postWrapMode) || time < keys_.back().time;
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = wrap(time);
  // The first key later than t ends the segment; at or past the last key its value holds.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  if (next == keys_.begin()) return keys_.front().value;
  return segment(*(next - 1), *next, t);
}

}  // namespace engine
