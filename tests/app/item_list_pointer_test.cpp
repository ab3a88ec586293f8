// Item lists pressed through the pointer: what each click mode reports to the list's owner, hover
// reports, drags that scroll the list instead of choosing, and the one-at-a-time viewer's buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/input/action_scope.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/toggle.h"
#include "toolkit_stand.h"
#include "uikit/base_item_render.h"
#include "uikit/data_group.h"
#include "uikit/scroll_view_content_drag.h"
#include "uikit/ui_scroll_one.h"

namespace {

using engine::GameObject;
using kestrel::basic::Args;
using ::testing::ElementsAre;

// Each entry is stored as a std::string and not as the bare pointer, because word() casts to
// exactly that type and std::any_cast throws on any other.
Args words(std::initializer_list<const char*> list) {
  Args out;
  for (const char* w : list) out.emplace_back(std::string(w));
  return out;
}

// An empty value becomes "none", so an item without data shows up in a recorded call instead of
// throwing.
std::string word(const std::any& v) { return v.has_value() ? std::any_cast<std::string>(v) : "none"; }

// Builds lists on the toolkit stand and records what they report. Each report becomes one string
// in `calls`, so a test can compare content, number and order in a single check.
class ItemListPointerTest : public toolkit_test::ToolkitStand {
 protected:
  // A row of `count` 150 x 150 items 200 apart, left of the centre.
  DataGroup& row(int count, GameObject* parent = nullptr) {
    GameObject* list = GameObject::create("list", parent ? parent : uiroot, GameObject::Kind::Interface);
    list->rectTransform()->sizeDelta = {1600, 200};
    // Item i is centred at -700 + 200 * i: item 0 at -700, item 7 at 700. With a width of 150 that
    // leaves gaps of 50, and eight items fill the list's 1600.
    for (int i = 0; i < count; ++i)
      box(("item" + std::to_string(i)).c_str(), list, {-700.0f + 200 * i, 0}, {150, 150})
          ->AddComponent<BaseItemRender>();
    return *list->AddComponent<DataGroup>();
  }

  BaseItemRender::ItemAction record() {
    return [this](BaseItemRender& item, const std::any& v) {
      // Gives "1:b" for item 1 holding "b", and "1:b pressing" while the item is held down. The
      // callback captures the fixture, so the list must not report after the test has ended.
      calls.push_back(std::to_string(item.index) + ":" + word(v) + (item.isPressing ? " pressing" : ""));
    };
  }

  std::vector<std::string> calls;
};

// What each click mode reports for a click on item 1 of "a", "b", "c".
struct ClickModeCase {
  ClickModeEnum mode;
  std::vector<std::string> afterClick;
};
// PRESS reports twice for one click: first with the item held down, then again with the press
// over.
const ClickModeCase kClickModeCases[] = {
    {ClickModeEnum::NONE, {}},
    {ClickModeEnum::CLICK, {"1:b"}},
    {ClickModeEnum::PRESS, {"1:b pressing", "1:b"}},
};

TEST_F(ItemListPointerTest, EachClickModeReportsWhatThePlayerDid) {
  for (const ClickModeCase& c : kClickModeCases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    calls.clear();
    DataGroup& list = row(3);
    list.init(words({"a", "b", "c"}), {}, {}, record(), {}, c.mode);
    stand.click("list/item1");
    EXPECT_EQ(calls, c.afterClick);
    // Every round names its row "list" and finds items by that path, so the old one is destroyed
    // and frames are run before the next is built.
    engine::Destroy(&list.gameObject());
    stand.frames();
  }
}

// The keys work a list as the pointer does: an item with something to do takes the focus (one
// that reports nothing does not), and confirming it reports what a click would.
TEST_F(ItemListPointerTest, TheKeysFocusTheItemsAndConfirmReportsAsAClick) {
  for (const ClickModeCase& c : kClickModeCases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    calls.clear();
    DataGroup& list = row(3);
    auto* scope = list.gameObject().AddComponent<engine::ActionScope>();
    list.init(words({"a", "b", "c"}), {}, {}, record(), {}, c.mode);
    // The second Tab moves the focus on to item 1, so the results expected for a click on "b"
    // serve here too.
    stand.pressKey(SDLK_TAB);
    stand.pressKey(SDLK_TAB);
    // Only the NONE row leaves the scope without a focused item, and the Return below then reports
    // nothing.
    EXPECT_EQ(scope->focused() != nullptr, c.mode != ClickModeEnum::NONE);
    stand.pressKey(SDLK_RETURN);
    EXPECT_EQ(calls, c.afterClick);
    engine::Destroy(&list.gameObject());
    stand.frames();
  }
}

TEST_F(ItemListPointerTest, ATogglingItemReportsOnlyWhenItTurnsOn) {
  DataGroup& list = row(2);
  // Starts the toggles off without raising a change, so the first click is certain to turn one on.
  for (const auto& child : list.gameObject().children()) child->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
  list.init(words({"a", "b"}), {}, {}, record(), {}, ClickModeEnum::TOGGLE);
  stand.click("list/item0");
  stand.click("list/item0");
  stand.click("list/item0");
  // The three clicks turn the item on, off and on again; the middle one is silent.
  EXPECT_THAT(calls, ElementsAre("0:a", "0:a"));
}

TEST_F(ItemListPointerTest, CopiesMadeForMoreEntriesAnswerTheirOwnClicksAndHovers) {
  DataGroup& list = row(2);
  // The row has two items and the data three entries, so a third view has to be made for "c".
  list.autoCreateChildWithData = true;
  list.init(words({"a", "b", "c"}), {}, {}, record(), {}, ClickModeEnum::CLICK,
            [this](BaseItemRender& item, const std::any& over) {
              calls.push_back(std::to_string(item.index) + (std::any_cast<bool>(over) ? " over" : " out"));
            });
  GameObject& copy = list.views[2]->gameObject();
  // A name of its own makes the copy reachable by path, and the new place at 0 keeps it clear of
  // the items at -700 and -500.
  copy.name = "copy";
  copy.rectTransform()->anchoredPosition = {0, 0};
  stand.pointAt("list/copy");
  stand.click("list/item0");
  // The click on item 0 first takes the pointer off the copy, so "2 out" and "0 over" come before
  // the click's own report.
  EXPECT_THAT(calls, ElementsAre("2 over", "2 out", "0 over", "0:a"));
}

TEST_F(ItemListPointerTest, ADragOnAnItemScrollsTheListAndChoosesNothing) {
  GameObject* view = box("view", uiroot, {0, 0}, {600, 200});
  view->AddComponent<engine::RectMask>();
  GameObject* content = GameObject::create("content", view, GameObject::Kind::Interface);
  content->rectTransform()->sizeDelta = {1600, 200};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content->rectTransform();
  // Only sideways scrolling is left, and without inertia the content does not glide on after the
  // release.
  scroll->vertical = scroll->inertia = false;
  DataGroup& list = row(8, content);
  list.gameObject().rectTransform()->anchoredPosition = {500, 0};  // the first items show in the view
  for (const auto& child : list.gameObject().children()) child->AddComponent<ScrollViewContentDrag>();
  list.init(words({"a", "b", "c", "d", "e", "f", "g", "h"}), {}, {}, record(), {}, ClickModeEnum::CLICK);
  auto* drag = list.views[1]->GetComponent<ScrollViewContentDrag>();
  // The test never sets this scroll area itself: the item has to find the one above it.
  EXPECT_EQ(drag->DragScorll.get(), scroll);

  bool draggingSeen = false;
  // Sampled while the list moves, because the flag is down again by the time dragBetween returns.
  scroll->onValueChanged.AddListener([&](engine::Vector2) { draggingSeen = draggingSeen || drag->isDraging; });
  const float before = content->rectTransform()->anchoredPosition.x;
  const engine::Vector2 from = stand.screenPoint("view/content/list/item1");
  stand.dragBetween(from, from - engine::Vector2{250, 0});
  // The drag goes 250 pixels to the left; the check asks for more than 100 units of travel and
  // does not fix the exact ratio.
  EXPECT_LT(content->rectTransform()->anchoredPosition.x, before - 100);
  EXPECT_TRUE(draggingSeen) << "the item knew it was being dragged while the list moved";
  EXPECT_FALSE(drag->isDraging);
  EXPECT_TRUE(calls.empty());

  // A plain click after the drag must report as usual, so the drag may leave nothing behind that
  // blocks choosing.
  stand.click("view/content/list/item2");
  EXPECT_THAT(calls, ElementsAre("2:c"));
}

TEST_F(ItemListPointerTest, TheViewerStepsToTheEndsAndClosesOnAClickBesideTheButtons) {
  GameObject* viewer = box("viewer", uiroot, {0, 0}, {1200, 600});
  auto* item = box("item", viewer, {0, 0}, {300, 400})->AddComponent<BaseItemRender>();
  box("btnNext", viewer, {450, 0}, {120, 120});
  box("btnPrev", viewer, {-450, 0}, {120, 120});
  auto* one = viewer->AddComponent<UIScrollOne>();
  // Starts at index 1, the middle entry, so there is one step to the last entry and, from there,
  // two back to the first.
  one->bindData(words({"a", "b", "c"}), 1);

  stand.click("viewer/btnNext");
  EXPECT_EQ(word(item->data), "c");
  EXPECT_FALSE(stand.isVisible("viewer/btnNext"));
  stand.click("viewer/btnPrev");
  stand.click("viewer/btnPrev");
  EXPECT_EQ(word(item->data), "a");
  // A button hides at the end it would step past, and the other one returns as soon as there is an
  // entry to go to.
  EXPECT_FALSE(stand.isVisible("viewer/btnPrev"));
  EXPECT_TRUE(stand.isVisible("viewer/btnNext"));
  EXPECT_TRUE(stand.isVisible("viewer"));

  // Keeps the viewer's centre in x, well away from the buttons at 450 to either side. At one pixel
  // to a unit, 250 in y lies past the item, which reaches 200, but still inside the viewer, which
  // reaches 300.
  stand.clickAt(stand.screenPoint("viewer") + engine::Vector2{0, 250});
  EXPECT_FALSE(viewer->activeSelf());
}

}  // namespace
