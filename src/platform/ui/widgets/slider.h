#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// grows from the start side up to the value and the handle sits on it; both are placed by their
// anchors inside their parents, which span the whole range.
#include "platform/scene/transform.h"
#include "platform/ui/widgets/listeners.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
 public:
  void remapReferences(const CloneMap& copies) override;
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Listeners<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range and rounded when wholeNumbers; listeners hear only real changes.
  void setValue(float value) { set(value, true); }
  void SetValueWithoutNotify(float value) { set(value, false); }
  // The value as a share of the range, 0..1.
  float normalizedValue() const;
  void setNormalizedValue(float share) { setValue(lerp(minValue, maxValue, clamp01(share))); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void set(float value, bool sendCallback);
  void updateVisuals() const;
  // The rectangle the pointer position is read against: the handle's parent, else the fill's.
  RectTransform* trackRect() const;
  void followPointer(Vector2 worldPoint);
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0;
  // Where inside the handle it was grabbed, so that grabbing does not make it jump.
  struct Grab {
    Grab() = default;
    Grab(const Grab&) {}
    Grab& operator=(const Grab&) = delete;
    Vector2 offset{};
  };
  Grab grab_;
};

}  // namespace engine
