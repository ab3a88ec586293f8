/*
 * Turns presses and drags into a clamped value and moves the fill and handle to match. A pointer
 * position becomes a share of the track in followPointer, then reaches set, which stores the
 * value, redraws and calls the listeners in that order, so a listener reading value() sees the new
 * one. Axis and reversal are derived from direction on each use.
 */
#include "platform/ui/widgets/slider.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/layout/axis.h"

namespace engine {

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A range given backwards still works: from 10 to 0, the
  // value 7 gives -3 / -10 = 0.3.
  if (maxValue == minValue) return 0;
  return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::set(float value, bool sendCallback) {
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // Drags that stay within one whole-number step end here, without a redraw or a callback.
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  updateVisuals();
}

// Fill and handle given after enabling (by code or a template) are placed here at the latest.
void Slider::Start() { updateVisuals(); }

void Slider::updateVisuals() const {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    along(fill->anchorMin, a) = reversed() ? 1 - n : 0;
    along(fill->anchorMax, a) = reversed() ? 1 : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed() ? 1 - n : n;
    along(handle->anchorMin, a) = at;
    along(handle->anchorMax, a) = at;
  }
}

RectTransform* Slider::trackRect() const {
  for (const RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part && part->gameObject().parent())
      if (RectTransform* track = part->gameObject().parent()->rectTransform()) return track;
  return rectTransform();
}

void Slider::followPointer(Vector2 worldPoint) {
  RectTransform* track = trackRect();
  if (!track) return;
  const Rect r = track->rect();
  const int a = axis();
  const float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  // The grab offset is in the track's local units, so it is taken off after the conversion. On a
  // horizontal track with x = -100 and width 200, local 50 gives 150 / 200 = 0.75, or 0.25
  // reversed.
  const Vector2 local = track->InverseTransformPoint(worldPoint) - grab_.offset;
  const float share = clamp01((along(local, a) - (a == 0 ? r.x : r.y)) / size);
  setNormalizedValue(reversed() ? 1 - share : share);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  // Cleared first, or a press on the bare track would be shifted by the last handle grab.
  grab_.offset = {};
  const RectTransform* handle = handleRect.get();
  RectTransform* track = trackRect();
  if (handle && track && handle->rect().contains(handle->InverseTransformPoint(data.worldPosition))) {
    const Vector2 centre = handle->TransformPoint(handle->rect().center());
    grab_.offset = track->InverseTransformPoint(data.worldPosition) - track->InverseTransformPoint(centre);
    return;  // grabbing the handle keeps the value
  }
  followPointer(data.worldPosition);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  followPointer(data.worldPosition);
}

void Slider::remapReferences(const CloneMap& copies) {
  Selectable::remapReferences(copies);
  copies.remap(fillRect);
  copies.remap(handleRect);
}

}  // namespace engine
