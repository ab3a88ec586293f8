#pragma once
// Children in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup), `spacing`
// apart. Where the group controls a child's size, the child gets between its minimum and
// preferred size as room allows, and leftover room goes to flexible children in proportion
// (force expand makes every child at least flexible 1). Uncontrolled children keep their size.
#include "platform/ui/layout/layout_group.h"

namespace engine {

class StackLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;  // the last child first

  void calculateLayoutInput(int axis, std::span<const LayoutChild> children) override;
  void setLayout(int axis, std::span<const LayoutChild> children) override;

 protected:
  StackLayoutGroup() = default;
  StackLayoutGroup(const StackLayoutGroup&) = default;
  virtual bool isVertical() const = 0;

 private:
  // The sizes the group works with: the measured ones where it controls the size, else the
  // child's own size.
  LayoutSizes childSizes(const LayoutChild& child, int axis) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool forcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  // Children stacked along `axis` (true) or side by side across it (false).
  bool stacksAlong(int axis) const { return isVertical() == (axis == 1); }
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, StackLayoutGroup> {
 protected:
  bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, StackLayoutGroup> {
 protected:
  bool isVertical() const override { return true; }
};

}  // namespace engine
