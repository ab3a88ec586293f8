/*
 * Copies placement fields from a FieldReader into a transform. Each value starts as the
 * transform's current one, so an absent field changes nothing, and finish() closes the reading
 * once the known fields are done.
 */
#include "platform/scene/template_placement.h"

namespace engine {

namespace {

void readScaleAndRotation(FieldReader& fields, Transform& transform) {
  Vector3 scale = transform.localScale();
  fields.read("localScale", scale);
  transform.setLocalScale(scale);
  float rotation = transform.localRotation();
  fields.read("localRotation", rotation);
  transform.setLocalRotation(rotation);
}

}  // namespace

void readRectPlacement(FieldReader& fields, RectTransform& rect) {
  fields.read("anchorMin", rect.anchorMin);
  fields.read("anchorMax", rect.anchorMax);
  fields.read("pivot", rect.pivot);
  fields.read("sizeDelta", rect.sizeDelta);
  fields.read("anchoredPosition", rect.anchoredPosition);
  // Offsets and depth are written back only when given: recomputing the others from them could
  // round what the template said.
  Vector2 offset;
  // Comes after sizeDelta and anchoredPosition because the setter adjusts both. Each offset setter
  // leaves the opposite offset in place, so giving both works.
  if (fields.has("offsetMin")) {
    fields.read("offsetMin", offset);
    rect.setOffsetMin(offset);
  }
  if (fields.has("offsetMax")) {
    fields.read("offsetMax", offset);
    rect.setOffsetMax(offset);
  }
  if (fields.has("z")) {
    Vector3 position = rect.localPosition();
    // setLocalPosition() recomputes anchoredPosition by adding and subtracting the anchor
    // reference, which can round it, so the exact value is put back.
    const Vector2 anchored = rect.anchoredPosition;
    fields.read("z", position.z);
    rect.setLocalPosition(position);
    rect.anchoredPosition = anchored;
  }
  readScaleAndRotation(fields, rect);
  fields.finish();
}

void readTransformPlacement(FieldReader& fields, Transform& transform) {
  Vector3 position = transform.localPosition();
  fields.read("localPosition", position);
  transform.setLocalPosition(position);
  readScaleAndRotation(fields, transform);
  fields.finish();
}

}  // namespace engine
