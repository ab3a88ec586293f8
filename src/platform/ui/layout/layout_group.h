#pragma once
// Base of the components that place and size the children of an interface object. The layout pass
// asks a group, one axis at a time (widths first, since heights may follow from them): first for
// its own sizes, worked out from its children's, then to place its children inside its rectangle.
// Children are placed from the group's upper-left corner, like lines of text.
#include <span>

#include "platform/scene/component.h"
#include "platform/ui/layout/layout_types.h"
#include "platform/ui/layout_element.h"

namespace engine {

class LayoutGroup : public Component, public ILayoutElement {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Its own sizes on `axis`, from its children's (already measured on that axis).
  virtual void calculateLayoutInput(int axis, std::span<const LayoutChild> children) = 0;
  // Places (and, where it controls them, sizes) the children on `axis`.
  virtual void setLayout(int axis, std::span<const LayoutChild> children) = 0;

  // What calculateLayoutInput worked out, reported to the parent's layout.
  float minWidth() const override { return totals_[0].min; }
  float preferredWidth() const override { return totals_[0].preferred; }
  float flexibleWidth() const override { return totals_[0].flexible; }
  float minHeight() const override { return totals_[1].min; }
  float preferredHeight() const override { return totals_[1].preferred; }
  float flexibleHeight() const override { return totals_[1].flexible; }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  void setTotals(int axis, LayoutSizes totals) { totals_[axis] = totals; }
  const LayoutSizes& totals(int axis) const { return totals_[axis]; }
  float innerPadding(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
  // 0, 0.5 or 1: how far along the free space the children gather (from the left / the top).
  float alignmentOnAxis(int axis) const;
  // Where a block needing `requiredSpace` (padding not included) starts inside `available`, this
  // group's size on `axis`.
  float startOffset(int axis, float available, float requiredSpace) const;
  // Anchors the child to the group's upper-left corner and puts it `position` from there.
  static void setChildAlongAxis(RectTransform& child, int axis, float position, float size);
  // The same, keeping the child's size.
  static void setChildAlongAxis(RectTransform& child, int axis, float position);

 private:
  LayoutSizes totals_[2];
};

}  // namespace engine
