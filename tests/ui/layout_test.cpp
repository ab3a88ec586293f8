/*
 * Checks the layout groups by building small trees of rectangles under the canvas, letting one
 * frame lay them out and comparing the resulting placements with sums worked out by hand. Children
 * state their wishes through size reports or a LayoutElement, and the group on their parent turns
 * those into positions and sizes. A changed setting shows up in the placements after the next
 * app.runFrame(), so a frame runs between a change and its checks. Tests that loop over cases
 * destroy their tree and run one more frame before building the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/stack_layout_group.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

using engine::TextAnchor;

struct LayoutTest : UiTest {
  // The default of -1 leaves the flexible sizes unset, the same value a LayoutElement gives for a
  // size nobody set. A second call on one object adds another report instead of changing the
  // first, which the nested test uses on purpose.
  SizeReport* report(GameObject* go, Vector2 min, Vector2 preferred, Vector2 flexible = {-1, -1}) {
    auto* r = go->AddComponent<SizeReport>();
    r->minW = min.x;
    r->minH = min.y;
    r->prefW = preferred.x;
    r->prefH = preferred.y;
    r->flexW = flexible.x;
    r->flexH = flexible.y;
    return r;
  }
  // Fits groups whose spacing is a single number. The grid's spacing is a pair, so the grid test
  // sets its group up by hand.
  template <class Group>
  Group* group(GameObject* go, engine::RectOffset padding, float spacing) {
    auto* g = go->AddComponent<Group>();
    g->padding = padding;
    g->spacing = spacing;
    return g;
  }
};

// Worked example, "row, middle center": the children and the gap take 50 + 10 + 70 = 130 of the
// 400 - 10 - 20 = 370 units inside the padding. Half of the 240 left over plus the left padding
// puts the first child at 130 and the second at 130 + 50 + 10 = 190. Across the row, 80 units
// remain inside the padding, so the 30 high child starts at 5 + 25 = 30.
TEST_F(LayoutTest, StackGroupsKeepPaddingAndSpacingAndGatherByAlignment) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    bool reverse;
    Placement first, second;
  };
  // Children of 50 x 30 and 70 x 40 in a 400 x 100 row (or a 100 x 400 column), padding 10 / 20 /
  // 5 / 15 (left, right, top, bottom), spacing 10; the group leaves their sizes alone.
  const Case cases[] = {
      {"row, upper left", false, TextAnchor::UpperLeft, false, {10, 5, 50, 30}, {70, 5, 70, 40}},
      {"row, middle center", false, TextAnchor::MiddleCenter, false, {130, 30, 50, 30}, {190, 25, 70, 40}},
      {"row, lower right", false, TextAnchor::LowerRight, false, {250, 55, 50, 30}, {310, 45, 70, 40}},
      {"row, reversed", false, TextAnchor::UpperLeft, true, {90, 5, 50, 30}, {10, 5, 70, 40}},
      {"column, upper left", true, TextAnchor::UpperLeft, false, {10, 5, 50, 30}, {10, 45, 70, 40}},
      {"column, lower center", true, TextAnchor::LowerCenter, false, {20, 305, 50, 30}, {10, 345, 70, 40}},
  };
  for (const Case& c : cases) {
    GameObject* box = rect("group", canvas, {0, 0}, c.vertical ? Vector2{100, 400} : Vector2{400, 100}, false);
    // The odd starting positions must vanish from the result: the group places its children
    // itself, even when it leaves their sizes alone.
    GameObject* first = rect("first", box, {123, 45}, {50, 30});
    GameObject* second = rect("second", box, {-7, 8}, {70, 40});
    // Both branches of the conditional need one common pointer type, so the vertical group is cast
    // to the base and the horizontal one then converts by itself.
    engine::StackLayoutGroup* g =
        c.vertical
            ? static_cast<engine::StackLayoutGroup*>(group<engine::VerticalLayoutGroup>(box, {10, 20, 5, 15}, 10))
            : group<engine::HorizontalLayoutGroup>(box, {10, 20, 5, 15}, 10);
    g->childAlignment = c.alignment;
    g->reverseArrangement = c.reverse;
    // With control switched off the children keep 50 x 30 and 70 x 40. With expansion off too, the
    // spare room goes to the alignment and not to the children.
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    app.runFrame();
    expectNear(placementOf(*first), c.first, std::string(c.name) + ", first");
    expectNear(placementOf(*second), c.second, std::string(c.name) + ", second");
    // Destruction is finished within a frame, so one runs here to keep the old group out of the
    // next case.
    engine::Destroy(box);
    app.runFrame();
  }
}

// Worked example, width 150: the minimums add up to 120 and the preferred widths to 220, so 30 of
// the 100 units between them are available. Each child gets that share of its own range: a and b
// become 50 + 0.3 * 50 = 65, while c has no range and stays at 20.
TEST_F(LayoutTest, ControlledChildrenGrowFromMinimumToPreferredThenShareFlexibleRoom) {
  struct Case {
    float width;
    bool forceExpand;
    std::vector<float> widths;
  };
  // Minimum / preferred / flexible widths: a 50 / 100 / 0, b 50 / 100 / 1, c 20 / 20 / 2.
  const Case cases[] = {
      {300, false, {100, 100 + 80.0f / 3, 20 + 160.0f / 3}},  // 80 to spare, shared 1 : 2
      {150, false, {65, 65, 20}},                             // 30 % of the way from minimum to preferred
      {100, false, {50, 50, 20}},                             // below the minimum: they overflow
      {300, true, {120, 120, 60}},                            // every child at least flexible 1
  };
  for (const Case& c : cases) {
    GameObject* row = rect("row", canvas, {0, 0}, {c.width, 100}, false);
    auto* g = group<engine::HorizontalLayoutGroup>(row, {}, 0);
    g->childForceExpandWidth = c.forceExpand;
    // Stays off in all cases, so that the reported flexible heights alone decide who fills the
    // row; forced expansion would stretch a as well.
    g->childForceExpandHeight = false;
    GameObject* a = rect("a", row, {}, {1, 1}, false);
    GameObject* b = rect("b", row, {}, {1, 1}, false);
    // The object is called "c" but the variable d, because c already names the current case.
    GameObject* d = rect("c", row, {}, {1, 1}, false);
    report(a, {50, 10}, {100, 30}, {0, 0});
    report(b, {50, 10}, {100, 30}, {1, 1});
    report(d, {20, 10}, {20, 30}, {2, 0});
    app.runFrame();
    const std::string what = "width " + std::to_string(c.width) + (c.forceExpand ? ", force expand" : "");
    float left = 0;
    const GameObject* children[] = {a, b, d};
    for (std::size_t i = 0; i < 3; ++i) {
      const Placement p = placementOf(*children[i]);
      EXPECT_NEAR(p.width, c.widths[i], 0.01f) << what << ", child " << i;
      EXPECT_NEAR(p.left, left, 0.01f) << what << ", child " << i;
      // Adds up the expected widths, not the measured ones, so an error in one child does not
      // shift what is expected of the next. At width 100 this puts the third child at 100, just
      // where the row ends.
      left += c.widths[i];
    }
    // Across the row: the flexible child fills the height, the others keep their preferred one.
    EXPECT_NEAR(placementOf(*a).height, 30, 0.01f) << what;
    EXPECT_NEAR(placementOf(*b).height, 100, 0.01f) << what;
    engine::Destroy(row);
    app.runFrame();
  }
}

// Seven children in three columns need three rows. Starting at the upper right, child 0 lands in
// column 2 and child 3 in column 2 of the next row; with a vertical start axis the columns fill
// first, three cells each, so child 3 opens column 1 and child 6 column 2.
TEST_F(LayoutTest, GridWithFixedColumnsFillsCellsFromTheStartCorner) {
  using G = engine::GridLayoutGroup;
  struct Case {
    const char* name;
    G::Corner corner;
    G::StartAxis axis;
    // Column and row of children 0, 1, 3 and 6 of seven.
    std::vector<std::pair<int, int>> cells;
  };
  const Case cases[] = {
      {"rows from the upper left", G::Corner::UpperLeft, G::StartAxis::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
      {"rows from the upper right", G::Corner::UpperRight, G::StartAxis::Horizontal, {{2, 0}, {1, 0}, {2, 1}, {2, 2}}},
      {"rows from the lower left", G::Corner::LowerLeft, G::StartAxis::Horizontal, {{0, 2}, {1, 2}, {0, 1}, {0, 0}}},
      {"columns from the upper left", G::Corner::UpperLeft, G::StartAxis::Vertical, {{0, 0}, {0, 1}, {1, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    GameObject* grid = rect("grid", canvas, {0, 0}, {10, 10}, false);
    auto* g = grid->AddComponent<G>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->padding = {5, 0, 5, 0};
    g->constraint = G::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->startCorner = c.corner;
    g->startAxis = c.axis;
    auto* fit = grid->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(rect("cell" + std::to_string(i), grid, {}, {1, 1}, false));
    app.runFrame();
    // Each column takes 50 + 10 and each row 40 + 5, less the gap after the last one: 175 x 135.
    // The grid starts at 10 x 10, so this size comes from the fitter.
    EXPECT_EQ(grid->rectTransform()->size(), (Vector2{5 + 3 * 60 - 10, 5 + 3 * 45 - 5})) << c.name;
    // Child 1 shows the direction of the start axis; children 3 and 6 show where the second and
    // third line begin.
    const int probes[] = {0, 1, 3, 6};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto [column, row] = c.cells[i];
      // Cells count from the upper left whatever the start corner is: column 2, row 1 lies at 5 +
      // 120 = 125 and 5 + 45 = 50.
      const Placement expected{5 + 60.0f * static_cast<float>(column), 5 + 45.0f * static_cast<float>(row), 50, 40};
      expectNear(placementOf(*cells[static_cast<std::size_t>(probes[i])]), expected,
                 std::string(c.name) + ", child " + std::to_string(probes[i]));
    }
    engine::Destroy(grid);
    app.runFrame();
  }
}

TEST_F(LayoutTest, FitterSizesNestedGroupsByTheirChildrensPreferredSizes) {
  // An outer row holds a column of three and a single box; the row fits its content.
  GameObject* outer = rect("outer", canvas, {0, 0}, {10, 10}, false);
  auto* row = group<engine::HorizontalLayoutGroup>(outer, {4, 4, 2, 2}, 6);
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto* fit = outer->AddComponent<engine::ContentSizeFitter>();
  fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  GameObject* column = rect("column", outer, {}, {1, 1}, false);
  auto* col = group<engine::VerticalLayoutGroup>(column, {0, 0, 10, 10}, 5);
  col->childForceExpandWidth = col->childForceExpandHeight = false;
  GameObject* line1 = rect("line1", column, {}, {1, 1}, false);
  report(line1, {80, 20}, {120, 30});
  report(line1, {1, 1}, {100, 1});  // the same priority: the larger sizes count
  report(rect("line2", column, {}, {1, 1}, false), {60, 40}, {90, 50});
  GameObject* line3 = rect("line3", column, {}, {1, 1}, false);
  report(line3, {10, 10}, {10, 40});
  // Sets the preferred height and nothing else. The minimum of 10 still comes from the report,
  // which is why line3 can shrink to 10 further down.
  line3->AddComponent<engine::LayoutElement>()->sizes.preferredHeight = 70;  // wins over the report
  GameObject* badge = rect("badge", column, {300, 300}, {33, 33}, false);
  // Reports far larger than the other children's, here and on the hidden child, make it obvious if
  // either one slips into the sums.
  report(badge, {500, 500}, {500, 500});
  badge->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  GameObject* hidden = rect("hidden", column, {}, {1, 1}, false);
  report(hidden, {500, 500}, {500, 500});
  hidden->SetActive(false);
  report(rect("box", outer, {}, {1, 1}, false), {40, 25}, {50, 60});

  // One frame has to settle both levels: the row's fitted size depends on the column, whose size
  // depends on its lines.
  app.runFrame();
  // Column: preferred 120 wide and 10 + 30 + 5 + 50 + 5 + 70 + 10 = 180 high; the row around it
  // 4 + 120 + 6 + 50 + 4 wide and 2 + 180 + 2 high.
  EXPECT_EQ(column->rectTransform()->size(), (Vector2{120, 180}));
  EXPECT_EQ(outer->rectTransform()->size(), (Vector2{184, 184}));
  // The top is 10 + 30 + 5 = 45. The width stays at the preferred 90 although the column is 120
  // wide, because expansion is off.
  expectNear(placementOf(*column->Find("line2")), {0, 45, 90, 50}, "line2 in the column");
  expectNear(placementOf(*line3), {0, 100, 10, 70}, "line3 in the column");
  expectNear(placementOf(*outer->Find("box")), {130, 2, 50, 60}, "box in the row");
  // Left out of the layout: the badge keeps its own placement.
  EXPECT_EQ(badge->rectTransform()->anchoredPosition, (Vector2{300, 300}));
  EXPECT_EQ(badge->rectTransform()->size(), (Vector2{33, 33}));

  // Fitting the minimum height squeezes the column to its children's minimum heights:
  // 10 + 20 + 5 + 40 + 5 + 10 + 10 = 100.
  fit->verticalFit = engine::ContentSizeFitter::FitMode::MinSize;
  app.runFrame();
  // The height is 2 + 100 + 2; the box asks for a minimum of 25 and does not raise it. The width
  // still follows the preferred sizes.
  EXPECT_EQ(outer->rectTransform()->size(), (Vector2{184, 104}));
  EXPECT_EQ(column->rectTransform()->size(), (Vector2{120, 100}));
  expectNear(placementOf(*column->Find("line2")), {0, 35, 90, 40}, "line2 squeezed");

  // Shown again, the hidden child takes part.
  fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  hidden->SetActive(true);
  app.runFrame();
  // The fourth child adds a gap and its own height, 180 + 5 + 500 = 685, and its 500 is now the
  // widest line.
  EXPECT_EQ(column->rectTransform()->size(), (Vector2{500, 685}));
}

}  // namespace
}  // namespace uitest
