#pragma once
// Sizes its own object on each axis to what the object's layout elements report (its layout
// group, its text), so a panel grows with its content.
#include "platform/scene/component.h"
#include "platform/ui/layout/layout_types.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Called by the layout pass with the object's own sizes on `axis`.
  void setLayout(int axis, const LayoutSizes& own) const;
};

}  // namespace engine
