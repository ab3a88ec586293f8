/*
 * Writes an object's own measured minimum or preferred size into its rectangle, one axis per call,
 * leaving the other axis at its current size.
 */
#include "platform/ui/layout/content_size_fitter.h"

#include "platform/scene/transform.h"
#include "platform/ui/layout/axis.h"

namespace engine {

void ContentSizeFitter::setLayout(int axis, const LayoutSizes& own) const {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* r = rectTransform();
  if (fit == FitMode::Unconstrained || !r) return;
  Vector2 size = r->size();
  along(size, axis) = fit == FitMode::MinSize ? own.min : own.preferred;
  r->setSize(size);
}

}  // namespace engine
