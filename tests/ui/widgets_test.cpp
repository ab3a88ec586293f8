/*
 * Drives the widgets with the pointer as a player would and checks their colours, values and
 * callbacks. WidgetTest adds a button maker and a click counter to the headless stage of UiTest;
 * the toggle, slider, scroll and dropdown fixtures extend it, wiring a small object tree and
 * recording what the widget reports. The pointer helpers run a frame for each action, so results
 * are read right after them. Steps within a test often start from the state the step before left,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

using engine::Color;

// Tints are products of floats, so the channels are compared with a small tolerance; `what` names
// the step that failed.
void expectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

struct WidgetTest : UiTest {
  engine::Button* makeButton(GameObject* parent, Vector2 at) {
    GameObject* go = rect("button", parent, at, {200, 80});
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = go->GetComponent<Box>();
    b->highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    b->pressedColor = {0.25f, 0.25f, 0.25f, 1};
    b->disabledColor = {1, 1, 1, 0.5f};
    // Without a fade the new tint is complete in the frame that changes the state, so tests can
    // compare it at once.
    b->fadeDuration = 0;
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }
  int clicks = 0;
};

TEST_F(WidgetTest, ButtonTintsItsGraphicsOwnColourByState) {
  engine::Button* button = makeButton(canvas, {0, 0});
  Box* box = button->GetComponent<Box>();
  // The shown colour is this own colour times the state's tint, channel by channel: highlighted is
  // (1, 0.5, 0) * 0.5 = (0.5, 0.25, 0), and disabled halves only the alpha.
  box->color = {1, 0.5f, 0, 1};
  const struct {
    std::function<void()> act;
    Color shown;
    const char* what;
  } steps[] = {
      {[&] {
         moveTo({0, 0});
       },
       {0.5f, 0.25f, 0, 1},
       "highlighted"},
      {[&] { press(); }, {0.25f, 0.125f, 0, 1}, "pressed"},
      {[&] {
         moveTo({500, 0});
       },
       {1, 0.5f, 0, 1},
       "pressed but outside shows normal"},
      {[&] {
         moveTo({0, 0});
       },
       {0.25f, 0.125f, 0, 1},
       "pressed again on return"},
      {[&] { release(); }, {0.5f, 0.25f, 0, 1}, "released over it"},
      {[&] {
         button->interactable = false;
         app.runFrame();
       },
       {1, 0.5f, 0, 0.5f},
       "disabled"},
      {[&] {
         button->interactable = true;
         moveTo({500, 0});
       },
       {1, 0.5f, 0, 1},
       "normal"},
      // A colour given by the game becomes the one the states tint.
      {[&] {
         // Assigned while the normal state is showing. It has to replace the remembered own
         // colour, so the highlight gives (0, 0, 1) * 0.5 = (0, 0, 0.5) with nothing left of the
         // orange.
         box->color = {0, 0, 1, 1};
         moveTo({0, 0});
       },
       {0, 0, 0.5f, 1},
       "new own colour, highlighted"},
  };
  for (const auto& s : steps) {
    s.act();
    expectColor(box->color, s.shown, s.what);
  }
  // Press, leave, return and release over the button make one click: leaving while pressed does
  // not cancel it.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonColoursFadeOverGameTime) {
  engine::Button* button = makeButton(canvas, {0, 0});
  button->fadeDuration = 0.5f;
  Box* box = button->GetComponent<Box>();
  moveTo({0, 0});  // the fade starts in this frame's input and has run one frame
  // The share of the fade that one frame covers: 1/60 s of 0.5 s is 1/30, so each colour channel
  // has gone from 1 to about 0.983.
  const float oneFrame = 1.0f / 60 / 0.5f;
  expectColor(box->color, {1 - 0.5f * oneFrame, 1 - 0.5f * oneFrame, 1 - 0.5f * oneFrame, 1},
              "first frame of the fade");
  app.advanceSeconds(0.25);
  EXPECT_GT(box->color.r, 0.5f);
  EXPECT_LT(box->color.r, 0.8f);
  // The first frame, 0.25 s and 0.3 s together pass the 0.5 s of the fade, so the colour must rest
  // on its target and not run beyond it.
  app.advanceSeconds(0.3);
  expectColor(box->color, button->highlightedColor, "fade done");
}

TEST_F(WidgetTest, ButtonIgnoresClicksWhenNotInteractable) {
  struct Case {
    const char* name;
    std::function<void(engine::Button&, GameObject& holder)> change;
    bool disabledLook;
  };
  // The first two cases disable the button, by itself or through a group on its parent. The third
  // only keeps the pointer from hitting it: no click either, but the button is not in its disabled
  // state.
  const Case cases[] = {
      {"not interactable", [](engine::Button& b, GameObject&) { b.interactable = false; }, true},
      {"group not interactable",
       [](engine::Button&, GameObject& h) { h.AddComponent<engine::CanvasGroup>()->interactable = false; }, true},
      {"group lets clicks through",
       [](engine::Button&, GameObject& h) { h.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, false},
  };
  for (const Case& c : cases) {
    clicks = 0;
    GameObject* holder = rect("holder", canvas, {0, 0}, {400, 400}, false);
    engine::Button* button = makeButton(holder, {0, 0});
    c.change(*button, *holder);
    clickAt({0, 0});
    EXPECT_EQ(clicks, 0) << c.name;
    EXPECT_EQ(button->currentState() == engine::Selectable::State::Disabled, c.disabledLook) << c.name;
    if (c.disabledLook) expectColor(button->GetComponent<Box>()->color, button->disabledColor, c.name);
    engine::Destroy(holder);
    // Takes the pointer off the button's place and runs a frame, so that the next case starts
    // without the old holder and without a hover.
    moveTo({900, 500});
  }
}

TEST_F(WidgetTest, ListenersCanBeRemovedOneByOneAndAreNotCopied) {
  engine::Button* button = makeButton(canvas, {0, 0});
  int other = 0;
  const auto token = button->onClick.AddListener([&] { ++other; });
  clickAt({0, 0});
  button->onClick.RemoveListener(token);
  clickAt({0, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);
  // A copied button comes without listeners, so whoever instantiates one has to add them again.
  GameObject* copy = engine::Instantiate(button->gameObject(), canvas);
  EXPECT_EQ(copy->GetComponent<engine::Button>()->onClick.listenerCount(), 0u);
}

struct ToggleTest : WidgetTest {
  engine::ToggleGroup* group = canvas->AddComponent<engine::ToggleGroup>();
  std::vector<std::string> changes;

  engine::Toggle* makeToggle(int index, bool on) {
    // Toggles stand 200 apart and are 100 wide, so a click at x = 200 * index hits that toggle
    // alone.
    GameObject* go = rect("t" + std::to_string(index), canvas, {static_cast<float>(index) * 200, 0}, {100, 100});
    GameObject* check = rect("check", go, {0, 0}, {50, 50});
    auto* t = go->AddComponent<engine::Toggle>();
    t->graphic = check->GetComponent<Box>();
    // The starting state is set before the group and the listener are attached, so this call
    // leaves no entry in `changes`.
    t->SetIsOnWithoutNotify(on);
    t->group = group;
    t->onValueChanged.AddListener(
        [this, index](bool v) { changes.push_back("t" + std::to_string(index) + (v ? "+" : "-")); });
    return t;
  }
  std::string onStates(const std::vector<engine::Toggle*>& toggles) const {
    std::string s;
    for (const auto* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
};

TEST_F(ToggleTest, GroupKeepsOneToggleOnUnlessSwitchingOffIsAllowed) {
  for (bool allowSwitchOff : {false, true}) {
    // Loops over a copy of the child list, so that destroying a child cannot disturb the loop. The
    // frame after it lets the old toggles go before new ones join the same group.
    for (const auto& root : std::vector(canvas->children())) engine::Destroy(root.get());
    app.runFrame();
    group->allowSwitchOff = allowSwitchOff;
    std::vector<engine::Toggle*> t = {makeToggle(0, true), makeToggle(1, false), makeToggle(2, false)};
    app.runFrame();
    changes.clear();
    const std::string mode = allowSwitchOff ? "switch-off allowed" : "one stays on";

    clickAt({200, 0});
    EXPECT_EQ(onStates(t), "010") << mode;
    EXPECT_EQ(changes, (std::vector<std::string>{"t1+", "t0-"})) << mode;
    EXPECT_TRUE(t[1]->graphic->enabled());
    EXPECT_FALSE(t[0]->graphic->enabled());

    // A second click on the toggle that is on: it goes off only where the group allows none to be
    // on.
    clickAt({200, 0});
    EXPECT_EQ(onStates(t), allowSwitchOff ? "000" : "010") << mode;
    EXPECT_EQ(group->ActiveToggles().size(), allowSwitchOff ? 0u : 1u) << mode;

    t[2]->setIsOn(true);
    EXPECT_EQ(onStates(t), "001") << mode;
    // Clears the group in both modes, so code can switch off the last toggle even where a click
    // may not.
    group->SetAllTogglesOff();
    EXPECT_EQ(onStates(t), "000") << mode;
    EXPECT_FALSE(group->AnyTogglesOn());
  }
}

TEST_F(ToggleTest, FirstToggleToJoinTurnsOnWhenNoneIs) {
  std::vector<engine::Toggle*> t = {makeToggle(0, false), makeToggle(1, false)};
  app.runFrame();
  EXPECT_EQ(onStates(t), "10");
  EXPECT_EQ(group->ActiveToggles(), std::vector<engine::Toggle*>{t[0]});
  // A toggle that joins while on wins.
  engine::Toggle* late = makeToggle(2, true);
  app.runFrame();
  EXPECT_EQ(onStates({t[0], t[1], late}), "001");
}

struct SliderTest : WidgetTest {
  engine::Slider* slider = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::RectTransform* handle = nullptr;
  std::vector<float> heard;

  // A 200 x 200 slider at the origin: areas stretched over it hold the fill and the handle.
  void build(engine::Slider::Direction direction) {
    GameObject* go = rect("slider", canvas, {0, 0}, {200, 200});
    GameObject* fillArea = rect("fill area", go, {}, {}, false);
    // The area is stretched over the slider, so anchors from 0 to 1 inside it span the full 200
    // units. With a maximum of 10, one whole step is 20 units wide.
    fillArea->rectTransform()->stretch();
    fill = rect("fill", fillArea, {}, {}, true)->rectTransform();
    GameObject* handleArea = rect("handle area", go, {}, {}, false);
    handleArea->rectTransform()->stretch();
    handle = rect("handle", handleArea, {}, {20, 20})->rectTransform();
    slider = go->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->direction = direction;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
};

TEST_F(SliderTest, PressingSetsTheValueAlongItsDirection) {
  using D = engine::Slider::Direction;
  // The click lies 0.615 across and 0.195 up. Times 10 and rounded, that makes 6.15 a 6 from the
  // left, 3.85 a 4 from the right, 1.95 a 2 from the bottom and 8.05 an 8 from the top.
  const struct {
    D direction;
    float value;
  } cases[] = {{D::LeftToRight, 6}, {D::RightToLeft, 4}, {D::BottomToTop, 2}, {D::TopToBottom, 8}};
  for (const auto& c : cases) {
    for (const auto& root : std::vector(canvas->children())) engine::Destroy(root.get());
    app.runFrame();
    build(c.direction);
    clickAt({23, -61});  // 61.5 % across from the left, 19.5 % up from the bottom
    EXPECT_EQ(slider->value(), c.value) << static_cast<int>(c.direction);
  }
}

TEST_F(SliderTest, DraggingMovesInWholeNumbersAndGrabbingTheHandleKeepsItsValue) {
  build(engine::Slider::Direction::LeftToRight);
  moveTo({23, 0});
  press();
  EXPECT_EQ(slider->value(), 6);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.6f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.6f);
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
  moveTo({1000, 0});
  EXPECT_EQ(slider->value(), 10);
  moveTo({-61, 0});
  EXPECT_EQ(slider->value(), 2);
  release();
  EXPECT_EQ(heard, (std::vector<float>{6, 10, 2}));

  moveTo({-52, 0});  // on the handle, now centred at x = -60
  press();
  EXPECT_EQ(slider->value(), 2);
  // The handle was grabbed 8 right of its centre and that offset is kept: -35 is 0.325 of the way,
  // so the value is 3. Following the pointer itself would give 0.365 and so 4.
  moveTo({-27, 0});  // 25 to the right of the grab point: the handle centre goes to -35, not -27
  EXPECT_EQ(slider->value(), 3);
  release();
}

struct ScrollTest : WidgetTest {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<Vector2> heard;

  // A 200 x 200 viewport at the origin over 200 x 600 content hanging from its top edge.
  void build(bool inertia) {
    GameObject* view = rect("view", canvas, {0, 0}, {200, 200});
    GameObject* body = rect("content", view, {0, 0}, {0, 600});
    content = body->rectTransform();
    // With anchors and pivot at the top, anchoredPosition.y is the distance scrolled down: 0 at
    // the top, 600 - 200 = 400 at the bottom. Anchors from 0 to 1 across and a width delta of 0
    // make the content as wide as the view.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->inertia = inertia;
    scroll->scrollSensitivity = 50;
    scroll->onValueChanged.AddListener([this](Vector2 v) { heard.push_back(v); });
  }
};

TEST_F(ScrollTest, DragAndWheelMoveTheContentButNotPastItsEdges) {
  build(false);
  // Made in the view, then moved into the content so that it scrolls along. At 200 above the
  // content's centre it sits in the middle of the view, under the start of the first drag.
  engine::Button* button = makeButton(content->gameObject().parent(), {0, 0});
  button->gameObject().SetParent(&content->gameObject());
  button->rectTransform()->anchoredPosition = {0, 200};  // the content's centre is 200 below the view's

  // The normalized position runs from 1 at the top to 0 at the bottom: after the first drag it is
  // 1 - 150 / 400 = 0.625.
  const struct {
    std::function<void()> act;
    float contentY;
    float normalizedY;
    const char* what;
  } steps[] = {
      {[&] {
         dragFromTo({0, 0}, {40, 150});
       },
       150, 0.625f, "dragged up, sideways ignored"},
      {[&] {
         dragFromTo({0, -90}, {0, 900});
       },
       400, 0, "dragged past the bottom edge"},
      {[&] {
         moveTo({0, 0});
         events.injectScroll({0, 1});
         app.runFrame();
       },
       350, 0.125f, "wheel away shows what is above"},
      {[&] {
         // 20 steps of 50 ask for 1000 units where only 350 are left above.
         events.injectScroll({0, 20});
         app.runFrame();
       },
       0, 1, "wheel stops at the top edge"},
      {[&] {
         scroll->setNormalizedPosition({0, 0.5f});
         app.runFrame();
       },
       200, 0.5f, "set normalized"},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_NEAR(content->anchoredPosition.y, s.contentY, 1e-3f) << s.what;
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f) << s.what;
    EXPECT_NEAR(scroll->normalizedPosition().y, s.normalizedY, 1e-4f) << s.what;
    ASSERT_FALSE(heard.empty()) << s.what;
    EXPECT_NEAR(heard.back().y, s.normalizedY, 1e-4f) << s.what;
  }
  // The content carried the button up by 150, so the pointer was still over it at the release;
  // having dragged is what keeps this from being a click.
  EXPECT_EQ(clicks, 0);  // the first drag began on the button
}

TEST_F(ScrollTest, ContentGlidesAfterAFlingAndComesToRestInside) {
  build(true);
  moveTo({0, -80});
  press();
  // Four moves of 12 units, one per frame, give the fling its speed; the content follows the
  // pointer exactly, 48 in all.
  for (int i = 1; i <= 4; ++i) moveTo({0, -80 + 12.0f * static_cast<float>(i)});
  const float beforeRelease = content->anchoredPosition.y;
  EXPECT_FLOAT_EQ(beforeRelease, 48);
  release();
  app.runFrames(5);
  const float gliding = content->anchoredPosition.y;
  EXPECT_GT(gliding, beforeRelease);
  EXPECT_GT(scroll->velocity().y, 0);
  app.advanceSeconds(5);
  // Exactly zero: the glide has to come to an end, not just grow ever slower.
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_GT(content->anchoredPosition.y, gliding);
  EXPECT_LT(content->anchoredPosition.y, 400);  // slowed down to rest before the edge
}

struct DropdownTest : WidgetTest {
  engine::Dropdown* dropdown = nullptr;
  std::string caption;
  std::map<std::string, std::string> itemLabels;  // item object name -> text set on its label
  std::vector<int> heard;

  // The template: content with one 40 high item holding a label and a check mark.
  template <class Kind = engine::Dropdown>
  void build() {
    GameObject* go = rect("difficulty", canvas, {0, 0}, {200, 40});
    GameObject* templ = rect("template", go, {0, -100}, {200, 160});
    // Centred at -100 + 60 = -40 on the canvas. The first option takes that place and the second
    // lies at -80, where the tests click to pick it.
    GameObject* content = rect("content", templ, {0, 60}, {200, 40}, false);
    GameObject* item = rect("item", content, {0, 0}, {200, 40});
    GameObject* label = rect("label", item, {0, 0}, {150, 30}, false);
    // The label covers the middle of the item; as it is no raycast target, a click there goes
    // through to the item.
    label->AddComponent<Box>()->raycastTarget = false;
    GameObject* check = rect("check", item, {80, 0}, {20, 20});
    auto* toggle = item->AddComponent<engine::Toggle>();
    toggle->graphic = check->GetComponent<Box>();
    toggle->targetGraphic = item->GetComponent<Box>();
    templ->SetActive(false);

    dropdown = go->AddComponent<Kind>();
    dropdown->listTemplate = templ;
    dropdown->itemText = label->GetComponent<Box>();
    dropdown->options = {{"凡人", ""}, {"筑基", "icon_zhuji"}, {"金丹", ""}};
    dropdown->setCaption = [this](const std::string& text) { caption = text; };
    // The widget hands over the label's graphic, whose parent is the item, so texts are recorded
    // under the item's name.
    dropdown->setItemText = [this](engine::Graphic& g, const std::string& text) {
      itemLabels[g.gameObject().parent()->name] = text;
    };
    dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    app.runFrame();
  }
};

TEST_F(DropdownTest, OpensTheOptionsAndClosesOnAPickOrAClickElsewhere) {
  build();
  EXPECT_EQ(caption, "凡人");
  clickAt({0, 0});
  ASSERT_TRUE(dropdown->isExpanded());
  GameObject* content = dropdown->gameObject().Find("Dropdown List/content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(itemLabels, (std::map<std::string, std::string>{
                            {"Item 0: 凡人", "凡人"}, {"Item 1: 筑基", "筑基"}, {"Item 2: 金丹", "金丹"}}));
  GameObject* first = content->Find("Item 0: 凡人");
  GameObject* second = content->Find("Item 1: 筑基");
  EXPECT_TRUE(first->GetComponent<engine::Toggle>()->isOn());
  EXPECT_TRUE(first->Find("check")->GetComponent<Box>()->enabled());  // its own check mark, not the template's
  EXPECT_FALSE(second->Find("check")->GetComponent<Box>()->enabled());
  EXPECT_FALSE(content->Find("item")->activeSelf());

  // The items hang below one another: the second is centred 40 below the template's item.
  clickAt({0, -80});
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption, "筑基");
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_FALSE(dropdown->isExpanded());
  // The list is gone once it closes, so `content`, `first` and `second` must not be used after the
  // pick.
  EXPECT_EQ(dropdown->gameObject().Find("Dropdown List"), nullptr);

  clickAt({0, 0});
  ASSERT_TRUE(dropdown->isExpanded());
  clickAt({600, 300});  // nothing is here but the click catcher
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(canvas->Find("Blocker"), nullptr);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(DropdownTest, AnExtendedDropdownOpensJustAboveItsCanvas) {
  struct Case {
    bool extended;
    const char* layer;
    int listOrder;
  };
  // The extended kind stays on its canvas's layer, at that canvas's order 5 plus 1000; the plain
  // one uses a layer and order of its own, whatever the canvas has.
  for (const Case& c : {Case{false, "UI_UP", engine::Dropdown::kListSortingOrder}, Case{true, "UI", 1005}}) {
    SCOPED_TRACE(c.extended);
    auto* own = canvas->GetComponent<engine::Canvas>();
    own->sortingLayerName = "UI";
    own->sortingOrder = 5;
    if (c.extended)
      build<engine::DropdownEx>();
    else
      build();
    clickAt({0, 0});
    ASSERT_TRUE(dropdown->isExpanded());
    const auto* list = dropdown->gameObject().Find("Dropdown List")->GetComponent<engine::Canvas>();
    const auto* blocker = canvas->Find("Blocker")->GetComponent<engine::Canvas>();
    EXPECT_EQ(list->sortingLayerName, c.layer);
    EXPECT_EQ(list->sortingOrder, c.listOrder);
    EXPECT_EQ(blocker->sortingLayerName, c.layer);
    // One below the list, so that the click catcher lies under the options and cannot take their
    // clicks.
    EXPECT_EQ(blocker->sortingOrder, c.listOrder - 1);
    clickAt({0, -80});
    EXPECT_EQ(dropdown->value(), 1) << "the open list takes the pick";
    // Removed before the next pass, which builds another dropdown at the same place.
    engine::Destroy(&dropdown->gameObject());
    app.runFrame();
  }
}

TEST_F(DropdownTest, ATemplateWithoutAnItemToggleIsReported) {
  build();
  // Only the Toggle goes, the item itself stays; the frame completes the removal before the click.
  engine::Destroy(dropdown->listTemplate->Find("content/item")->GetComponent<engine::Toggle>());
  app.runFrame();
  // Capturing starts after the build, so the comparison sees just the errors of the click.
  engine::Log::Capture log;
  clickAt({0, 0});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(log.errors(),
            (std::vector<std::string>{
                "dropdown 'canvas/difficulty': list template 'template' has no item below it with a Toggle"}));
}

}  // namespace
}  // namespace uitest
