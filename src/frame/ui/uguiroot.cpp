/*
 * Places interface rectangles and measures them against the root canvas. The canvas is held as a
 * Ref set by init, so without a live canvas its size comes back as a default Vector2.
 */
#include "frame/ui/uguiroot.h"

namespace kestrel::uguihelp {

using engine::RectTransform;
using engine::Vector2;

Vector2 UguiRoot::rootCanvasRectSize() {
  engine::Canvas* canvas = root_.get();
  const RectTransform* r = canvas ? canvas->rectTransform() : nullptr;
  return r ? r->size() : Vector2{};
}

void UguiRoot::resetMatix(RectTransform& rectTf) {
  rectTf.stretch();
  rectTf.setLocalScale({1, 1, 1});
}

void UguiRoot::resetMatix(RectTransform& rectTf, const RectTransform& assetTf) {
  rectTf.anchorMin = assetTf.anchorMin;
  rectTf.anchorMax = assetTf.anchorMax;
  // Offsets are distances from the anchors, so both are needed to reproduce the template's
  // placement.
  rectTf.setOffsetMin(assetTf.offsetMin());
  rectTf.setOffsetMax(assetTf.offsetMax());
  rectTf.setLocalScale(assetTf.localScale());
}

bool UguiRoot::setUIToWorldPos(engine::Transform& rectTransform, engine::Vector3 wpos) {
  rectTransform.setPosition(wpos);
  return true;
}

UguiRoot::Space UguiRoot::isRectHasEnoughSpaceOnScreen(const RectTransform& checkRect, float edgeSpaceLeft,
                                                       float edgeSpaceRight, float edgeSpaceUp, float edgeSpaceDown) {
  const Vector2 size = rootCanvasRectSize();
  const Vector2 min = checkRect.offsetMin(), max = checkRect.offsetMax();
  // The origin is the canvas centre, so the edges lie at half its size: with width 1000 and a
  // right margin of 20, max.x may reach 480.
  const bool x = max.x <= size.x / 2 - edgeSpaceRight && min.x >= -size.x / 2 + edgeSpaceLeft;
  const bool y = max.y <= size.y / 2 - edgeSpaceUp && min.y >= -size.y / 2 + edgeSpaceDown;
  return {x, y};
}

}  // namespace kestrel::uguihelp
