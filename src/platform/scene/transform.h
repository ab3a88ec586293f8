#pragma once
// Placement of a scene object. Plain transforms place world bodies; rect transforms place interface
// objects inside their parent's rectangle by anchors, offsets and pivot. Rotation is about the view
// axis only. World and interface space share units: the root canvas is scaled into the world.
#include "platform/math.h"
#include "platform/scene/component.h"

namespace engine {

class Transform : public Cloneable<Transform> {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  Transform* parent() const;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(Vector3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { localScale_ = s; }

  // Local space -> parent space.
  Affine2D localMatrix() const;
  // Local space -> world space.
  Affine2D localToWorld() const;
  Affine2D worldToLocal() const { return localToWorld().inverse(); }

  Vector3 position() const;
  void setPosition(Vector3 world);
  float rotation() const;
  Vector3 lossyScale() const;
  Vector2 up() const;
  Vector2 right() const;

  // Takes over another transform's placement (Instantiate, templates).
  virtual void copyPlacement(const Transform& from);

  Vector2 TransformPoint(Vector2 local) const { return localToWorld().apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().apply(world); }

 protected:
  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
};

class RectTransform : public Cloneable<RectTransform, Transform> {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{};  // pivot relative to the anchor reference point
  Vector2 sizeDelta{100, 100};  // size minus the size spanned by the anchors
  Vector2 pivot{0.5f, 0.5f};

  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);

  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  Vector2 size() const { return {rect().width, rect().height}; }
  void setSize(Vector2 size);  // keeps the anchors
  // Stretches over the parent: anchors (0,0)-(1,1), no offsets.
  void stretch();

  Vector3 localPosition() const override;
  void setLocalPosition(Vector3 p) override;
  void copyPlacement(const Transform& from) override;

  // World-space corners: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector2 out[4]) const;

 private:
  Vector2 parentSize() const;
  Vector2 anchorReference() const;
};

}  // namespace engine
