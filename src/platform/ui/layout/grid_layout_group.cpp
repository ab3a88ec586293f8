/*
 * Measures and places children in a grid of equal cells. calculateLayoutInput() turns a cell count
 * into the sizes the group reports; setLayout() works out columns and rows again from the actual
 * rectangle and converts each child's index into a cell position. A flexible grid derives its
 * height from the rectangle's current width, so the width must be settled before the vertical
 * measurement.
 */
#include "platform/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/transform.h"
#include "platform/ui/layout/axis.h"

namespace engine {

namespace {

// Rounds up: 7 by 3 gives 3. Using the remainder avoids the overflow that a + b - 1 would cause
// when b is INT_MAX, which cellsFitting() can return.
int ceilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a; }

}  // namespace

int GridLayoutGroup::cellsFitting(int axis, float space) const {
  const float step = along(cellSize, axis) + along(spacing, axis);
  // Cells that take up no room fit without limit, and the division below is avoided.
  if (step <= 0) return INT_MAX;
  // n cells have n - 1 gaps, so one spacing is added before dividing. Cells of 100 with spacing 10
  // in 320 give 330 / 110 = 3; the small extra keeps rounding from making that 2.
  const float inner = space - innerPadding(axis) + along(spacing, axis) + 0.001f;
  return std::max(1, static_cast<int>(std::floor(inner / step)));
}

void GridLayoutGroup::calculateLayoutInput(int axis, std::span<const LayoutChild> children) {
  const int count = static_cast<int>(children.size());
  const int fixed = std::max(1, constraintCount);
  int minCells = 0, preferredCells = 0;
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount)
      minCells = preferredCells = fixed;
    else if (constraint == Constraint::FixedRowCount)
      minCells = preferredCells = ceilDiv(count, fixed);
    else {
      minCells = 1;
      // Prefers a nearly square block: 7 children ask for 3 columns.
      preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
  } else {
    if (constraint == Constraint::FixedColumnCount)
      minCells = ceilDiv(count, fixed);
    else if (constraint == Constraint::FixedRowCount)
      minCells = fixed;
    else
      minCells = ceilDiv(count, cellsFitting(0, rectTransform()->size().x));
    preferredCells = minCells;
  }
  const float step = along(cellSize, axis) + along(spacing, axis);
  const float pad = innerPadding(axis);
  // Three cells of 100 with spacing 10 need 330 - 10 = 320. The lower bound stops zero cells from
  // yielding a negative size.
  auto space = [&](int cells) { return pad + std::max(0.0f, step * static_cast<float>(cells) - along(spacing, axis)); };
  setTotals(axis, {space(minCells), space(preferredCells), -1});
}

void GridLayoutGroup::setLayout(int axis, std::span<const LayoutChild> children) {
  const int count = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1.
  if (count == 0) return;
  const Vector2 size = rectTransform()->size();
  int columns = 0, rows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = ceilDiv(count, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = ceilDiv(count, rows);
  } else {
    columns = cellsFitting(0, size.x);
    rows = cellsFitting(1, size.y);
  }
  // The cells actually used, and how many go along the axis that fills first.
  int usedColumns = 0, usedRows = 0, perLine = 0;
  if (startAxis == StartAxis::Horizontal) {
    perLine = columns;
    // Alignment counts only occupied cells: 5 children where 8 columns fit make a block 5 wide.
    // perLine keeps the full 8 for the index arithmetic.
    usedColumns = std::clamp(columns, 1, count);
    usedRows = std::clamp(rows, 1, ceilDiv(count, perLine));
  } else {
    perLine = rows;
    usedRows = std::clamp(rows, 1, count);
    usedColumns = std::clamp(columns, 1, ceilDiv(count, perLine));
  }
  const int used = axis == 0 ? usedColumns : usedRows;
  const float cell = along(cellSize, axis), gap = along(spacing, axis);
  const float start =
      startOffset(axis, along(size, axis), static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap);
  const int corner = static_cast<int>(startCorner);
  // In Corner's numbering odd values are the right corners, and 2 and 3 the lower ones.
  const bool flipped = axis == 0 ? corner % 2 == 1 : corner / 2 == 1;
  for (int i = 0; i < count; ++i) {
    const bool mainAxis = (startAxis == StartAxis::Horizontal) == (axis == 0);
    // With 3 per line, child 3 is at 0 on the filling axis and 1 on the other; flipping 3 used
    // columns moves it to column 2.
    int at = mainAxis ? i % perLine : i / perLine;
    if (flipped) at = used - 1 - at;
    setChildAlongAxis(*children[static_cast<std::size_t>(i)].rect, axis, start + (cell + gap) * static_cast<float>(at),
                      cell);
  }
}

}  // namespace engine
