#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
// The number of columns follows from the width, or is fixed (FixedColumnCount), or follows from a
// fixed number of rows. The cells as a block gather by childAlignment.
#include "platform/math.h"
#include "platform/ui/layout/layout_group.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void calculateLayoutInput(int axis, std::span<const LayoutChild> children) override;
  void setLayout(int axis, std::span<const LayoutChild> children) override;

 private:
  // Cells that fit in `space` (padding included) along `axis`, at least one.
  int cellsFitting(int axis, float space) const;
};

}  // namespace engine
