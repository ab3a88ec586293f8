#pragma once
// A view onto content larger than it: the content moves inside the viewport by dragging and by
// the wheel, never past its edges. After a drag it glides on with inertia, slowing down by
// decelerationRate (the share of speed left after one second).
#include "platform/input/pointer_handlers.h"
#include "platform/scene/transform.h"
#include "platform/ui/widgets/listeners.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  void remapReferences(const CloneMap& copies) override;
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when empty
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 20;       // content units per wheel step
  Listeners<Vector2> onValueChanged;  // the normalized position, once per frame in which it moved

  // 0..1 on each axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 position);
  Vector2 velocity() const { return motion_.velocity; }
  void StopMovement() { motion_.velocity = {}; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  RectTransform* viewRect() const;
  // In the space of the content's parent, where content->anchoredPosition lives.
  Bounds viewBounds(const RectTransform& c) const;
  Bounds contentBounds(const RectTransform& c) const;
  // The move that brings the content back inside the view after it moved by `delta`.
  Vector2 clampOffset(const RectTransform& c, Vector2 delta) const;
  // Moves the content to `position` (an anchored position), kept inside the view.
  void moveContent(RectTransform& c, Vector2 position);
  Vector2 parentPoint(const RectTransform& c, Vector2 worldPoint) const;

  struct Motion {
    Motion() = default;
    Motion(const Motion&) {}  // a copy starts at rest
    Motion& operator=(const Motion&) = delete;
    bool dragging = false;
    Vector2 pointerStart{};
    Vector2 contentStart{};
    Vector2 velocity{};
    Vector2 previousPosition{};
    bool reported = false;
    Vector2 reportedPosition{};
  };
  Motion motion_;
};

}  // namespace engine
