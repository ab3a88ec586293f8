#pragma once
// A value over time given by keyframes, eased between them by cubic Hermite segments. Each key's
// tangents are the slopes leaving and entering it; an infinite tangent holds the earlier key's value
// until the next key (a step). Outside the keys the wrap modes clamp, repeat or mirror time.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key
  float outTangent = 0;  // slope leaving this key
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// How time outside a curve's keys (or an animation clip's length) is read. Once and ClampForever
// both hold the end value on a curve; an animation stops at the end only with Once.
enum class WrapMode { Once, ClampForever, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // any order: keys are sorted by time

  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // Starts and ends at rest (flat tangents).
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve constant(float value);

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // An empty curve reads 0 everywhere, a single key its value.
  float evaluate(float time) const;
  // Whether the curve may read another value after `time`: it repeats, or a key lies ahead.
  bool changesAfter(float time) const;

 private:
  float wrap(float time) const;
  float segment(const Keyframe& from, const Keyframe& to, float time) const;

  std::vector<Keyframe> keys_;
};

// Maps `time` into [0, length] as the wrap mode reads it (Once and ClampForever clamp).
float wrapTime(WrapMode mode, float time, float length);

}  // namespace engine
