#pragma once
// A keyframed animation: tracks that each drive one property of an object below the animated
// object through a curve, and named events sent as messages at given times. Clips are immutable
// once built and shared by every object that plays them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_curve.h"

namespace engine {

enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Rotation,
  AnchoredX,
  AnchoredY,
  SizeDeltaX,
  SizeDeltaY,
  Active,  // the object is active while the curve reads 0.5 or more
  // The colour tracks drive a Graphic's colour or a SpriteRenderer's.
  GraphicRed,
  GraphicGreen,
  GraphicBlue,
  GraphicAlpha,
  GroupAlpha,  // CanvasGroup::alpha
};

// Names as clips write them: "localPosition.x", "localScale.y", "localRotation", "anchoredPosition.x",
// "sizeDelta.y", "active", "color.r" / "color.g" / "color.b" / "color.a", "canvasGroup.alpha".
std::optional<AnimatedProperty> animatedPropertyFromName(std::string_view name);
std::string_view animatedPropertyName(AnimatedProperty property);

struct AnimationTrack {
  std::string path;  // child path below the animated object; "" = the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

// At `time` the animated object receives SendMessage(message), once per pass over that time.
struct AnimationEvent {
  float time = 0;
  std::string message;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order
};

}  // namespace engine
