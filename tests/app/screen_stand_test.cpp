// The screen stand on hand-made screens in the game's engine (drawing, input, layout and camera as
// the game sets them up), at several screen shapes: its pointer lands where the picture shows the
// element, and only what a player could press gets pressed.
#include "support/screen_stand.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_rect.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using testsupport::ScreenStand;
using testsupport::StandError;

// Takes the drags of its object, as a card that is played by dragging it does.
class Draggable : public engine::Cloneable<Draggable>, public engine::IDragHandler {
 public:
  int drags = 0;
  void OnDrag(const engine::PointerEventData&) override { ++drags; }
};

// Counts the clicks on its object.
class Clickable : public engine::Cloneable<Clickable>, public engine::IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// GoogleTest finds PrintTo through the type's namespace and uses it to show the parameter in
// messages; without it the size would appear as raw bytes.
struct ScreenSize {
  int width, height;
  friend void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << " x " << s.height; }
};

// Each test runs once for every screen size and builds its own small interface under uiroot, which
// the stand takes as its root. Positions are given in interface units, while the stand aims in
// screen pixels, so the sizes check the conversion between the two.
class ScreenStandTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  ScreenStandTest() { uiroot->AddComponent<engine::Canvas>()->screenSpace = true; }

  // An interface object `centre` away from its parent's centre (interface units, y upwards).
  static GameObject* box(const char* name, GameObject* parent, Vector2 centre, Vector2 size,
                         engine::Color color = {1, 1, 1, 1}) {
    GameObject* go = GameObject::create(name, parent, GameObject::Kind::Interface);
    go->rectTransform()->anchoredPosition = centre;
    go->rectTransform()->sizeDelta = size;
    // The image takes the pointer's ray unless told otherwise, so any box laid over another one
    // blocks it. Tests that want a box to let the pointer through switch raycastTarget off.
    go->AddComponent<engine::Image>()->color = color;
    return go;
  }
  // A box with a button that counts its clicks.
  GameObject* button(const char* name, GameObject* parent, Vector2 centre, Vector2 size = {200, 80}) {
    GameObject* go = box(name, parent, centre, size, {0.2f, 0.6f, 0.3f, 1});
    // The listener keeps the bare name pointer, so the name must outlive the button; the tests
    // pass string literals. Clicks are recorded in order, so a test can check both which buttons
    // were pressed and how often.
    go->AddComponent<engine::Button>()->onClick.AddListener([this, name] { clicked.emplace_back(name); });
    return go;
  }

  // A 300 x 300 mask left of the centre that lets the pointer through to what it holds.
  static GameObject* mask(GameObject* parent) {
    GameObject* go = box("mask", parent, {-400, 0}, {300, 300});
    go->AddComponent<engine::RectMask>();
    go->GetComponent<engine::Image>()->raycastTarget = false;
    return go;
  }

  engine::App app;
  // The members are built in the order they are declared: the engine is set up on app before
  // uiroot is created, and the stand needs both the app and the engine's renderer.
  app::EngineSetup engine{app, {.headless = true, .width = GetParam().width, .height = GetParam().height}};
  GameObject* uiroot = GameObject::create("uiroot", nullptr, GameObject::Kind::Interface);
  ScreenStand stand{app, engine.render, "uiroot"};
  std::vector<std::string> clicked;
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenStandTest,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1280, 800}, ScreenSize{1000, 1000},
                                           ScreenSize{2560, 1080}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a test
                           // name, so the spaced form that PrintTo writes would not do here.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(ScreenStandTest, OnlyAButtonThePlayerCanReachAndUseTakesTheClick) {
  struct Case {
    const char* name;
    std::function<void(GameObject* screen)> build;
    const char* target;
    // Three separate questions: a covered button is still visible and interactable, yet gets no
    // click. In the masked-out case the press is expected to hit nothing, not to fail as it does
    // for an inactive element.
    bool visible, interactable, clicks;
  };
  const Case cases[] = {
      {"in the open",
       [this](GameObject* s) {
         button("target", s, {300, -200});
       },
       "target", true, true, true},
      {"its picture takes the ray for it",
       [this](GameObject* s) {
         // The icon lies over the middle of the button and is what the ray meets first. It handles
         // no clicks itself, so the click has to pass up to its parent.
         box("icon", button("target", s, {0, 0}), {0, 0}, {60, 60});
       },
       "target", true, true, true},
      {"covered by a panel that takes the ray",
       [this](GameObject* s) {
         button("target", s, {0, 0});
         // A later sibling lies above an earlier one, so this box hides the whole 200 x 80 button
         // from the pointer.
         box("cover", s, {0, 0}, {400, 400});
       },
       "target", true, true, false},
      {"under a pop-up made before it but sorted above it",
       [this](GameObject* s) {
         auto* popup = box("popup", s, {0, 0}, {400, 400})->AddComponent<engine::Canvas>();
         // By order of creation the pop-up would lie below the button; only its own sorting order
         // lifts it above.
         popup->overrideSorting = true;
         popup->sortingOrder = 5;
         button("target", s, {0, 0});
       },
       "target", true, true, false},
      {"covered by a picture that lets the ray through",
       [this](GameObject* s) {
         button("target", s, {0, 0});
         box("cover", s, {0, 0}, {400, 400})->GetComponent<engine::Image>()->raycastTarget = false;
       },
       "target", true, true, true},
      {"covered by a group that lets rays through",
       [this](GameObject* s) {
         button("target", s, {0, 0});
         // The cover's image still asks for rays; the group on the same object has to overrule it.
         box("cover", s, {0, 0}, {400, 400})->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
       },
       "target", true, true, true},
      {"outside its mask",
       [this](GameObject* s) {
         // The mask reaches 150 units from its centre, and the button's near edge is at 400 - 100
         // = 300, so no part of it shows.
         button("target", mask(s), {400, 0});
       },
       "mask/target", false, true, false},
      {"half inside its mask, pressed where it shows",
       [this](GameObject* s) {
         // The button spans 100 to 300 across and the mask ends at 150, so only a strip 50 units
         // wide shows. The button's middle, at 200, is cut off, and a pointer aimed there would
         // miss.
         button("target", mask(s), {200, 100});
       },
       "mask/target", true, true, true},
      {"half off the screen, pressed where it shows",
       [this](GameObject* s) {
         // With its middle on the screen's edge, only the left 200 of its 400 units can be
         // pressed.
         GameObject* target = button("target", s, {0, 0}, {400, 80});
         auto& rect = *target->rectTransform();
         rect.anchorMin = rect.anchorMax = {1, 0.5f};  // centred on the screen's right edge
       },
       "target", true, true, true},
      {"not interactable",
       [this](GameObject* s) {
         button("target", s, {0, 0})->GetComponent<engine::Button>()->interactable = false;
       },
       "target", true, false, false},
      {"under a group that turns interaction off",
       [this](GameObject* s) {
         GameObject* group = GameObject::create("group", s, GameObject::Kind::Interface);
         // The button's own flag stays on, so the answer has to take in the groups above it.
         group->AddComponent<engine::CanvasGroup>()->interactable = false;
         button("target", group, {0, 0});
       },
       "group/target", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* screen = GameObject::create("screen", uiroot, GameObject::Kind::Interface);
    // Stretched over the whole of uiroot, so that a target anchored to the right edge of this
    // object sits on the edge of the real screen at every size.
    screen->rectTransform()->anchorMin = {0, 0};
    screen->rectTransform()->anchorMax = {1, 1};
    screen->rectTransform()->sizeDelta = {0, 0};
    c.build(screen);
    stand.lookUnder("uiroot/screen");
    clicked.clear();

    EXPECT_EQ(stand.isVisible(c.target), c.visible);
    EXPECT_EQ(stand.isInteractable(c.target), c.interactable);
    stand.click(c.target);
    // The lists are compared whole, so a button that reports one press twice fails as well.
    EXPECT_EQ(clicked, c.clicks ? std::vector<std::string>{"target"} : std::vector<std::string>{});

    engine::Destroy(screen);
    // The destroyed screen must be gone before the next case makes another of the same name, or
    // the path could lead to the old one.
    stand.frames();
  }
}

TEST_P(ScreenStandTest, ADragIsNoClick) {
  GameObject* list = box("list", uiroot, {-300, 0}, {400, 400});
  list->AddComponent<engine::RectMask>();
  GameObject* content = GameObject::create("content", list, GameObject::Kind::Interface);
  // The content is three times as high as the list's 400 units, which leaves it room to scroll.
  content->rectTransform()->sizeDelta = {400, 1200};
  auto* scroll = list->AddComponent<engine::ScrollRect>();
  scroll->content = content->rectTransform();
  // Without inertia the content stops with the pointer, so the item is still under it when the
  // drag ends.
  scroll->horizontal = scroll->inertia = false;
  button("item", content, {0, 0}, {200, 300});
  button("ok", uiroot, {400, 0});
  button("cancel", uiroot, {400, -200});
  // Only a place to drag to: it lies inside the list, 150 units above its middle, and lets the ray
  // through so that the item below it is what the pointer finds.
  box("upInTheList", uiroot, {-300, 150}, {10, 10})->GetComponent<engine::Image>()->raycastTarget = false;

  // Pressed on one button and released on another: neither may count it as a click.
  stand.drag("ok", "cancel");
  // The list takes a drag begun on its item, and the item moves along under the pointer.
  stand.drag("list/content/item", "upInTheList");
  EXPECT_GT(content->rectTransform()->anchoredPosition.y, 0.0f);
  EXPECT_EQ(engine.input.hoveredObject(), content->Find("item"));
  EXPECT_EQ(clicked, std::vector<std::string>{});

  // A card is clicked to look at it and dragged to play it: a drag that ends on it is no click.
  auto* card = button("card", uiroot, {0, 300}, {200, 300})->AddComponent<Draggable>();
  const Vector2 onCard = stand.screenPoint("card");
  // 40 pixels up the screen, which is still on the card. Press and release thus meet the same
  // object, and only the movement in between tells this from a click.
  stand.dragBetween(onCard, onCard - Vector2{0, 40});
  EXPECT_GT(card->drags, 0);
  EXPECT_EQ(engine.input.hoveredObject(), &card->gameObject());
  EXPECT_EQ(clicked, std::vector<std::string>{});

  // Plain clicks on the same two objects must still work after the drags, so nothing of a drag may
  // linger in the input.
  stand.click("list/content/item");
  stand.click("card");
  EXPECT_EQ(clicked, (std::vector<std::string>{"item", "card"}));
}

TEST_P(ScreenStandTest, AWorldBodyIsPressedWhereTheCameraShowsItUnlessTheInterfaceCoversIt) {
  GameObject* monster = GameObject::create("monster");
  monster->transform().setLocalPosition({3, 1, 0});
  monster->transform().setLocalScale({2, 2, 1});
  auto* collider = monster->AddComponent<engine::BoxCollider2D>();
  // The offset is scaled with the body: 3 + 2 x 0.5 = 4 and 1 + 2 x 0.25 = 1.5. Moving the middle
  // away from the body's position at (3, 1) shows which of the two the stand aims at.
  collider->offset = {0.5f, 0.25f};  // its middle at world (4, 1.5)
  auto* clickable = monster->AddComponent<Clickable>();
  box("card", uiroot, {-400, -300}, {100, 150});
  // An empty root makes paths start at the top of the stage, where the body stands beside uiroot.
  stand.lookUnder("");

  stand.click("monster");
  EXPECT_EQ(clickable->clicks, 1);
  const Vector2 aimed = engine.camera.screenToWorld(stand.screenPoint("monster"));
  EXPECT_NEAR(aimed.x, 4, 1e-4);
  EXPECT_NEAR(aimed.y, 1.5, 1e-4);
  // A card dragged onto it ends over it, as aiming a card does.
  stand.drag("uiroot/card", "monster");
  EXPECT_EQ(engine.input.hoveredObject(), monster);

  // The tip at (400, 150) meets the middle at (4, 1.5) because 100 interface units cover one world
  // unit, which has to hold at all the sizes. The click then goes to the tip, and the body's count
  // stays at 1.
  box("tip", uiroot, {400, 150}, {100, 100});  // over the body's middle
  stand.click("monster");
  EXPECT_EQ(clickable->clicks, 1);
}

TEST_P(ScreenStandTest, TheScreenshotShowsTheElementWhereThePointerAims) {
  box("backdrop", uiroot, {0, 0}, {200, 200}, {0, 0, 1, 1});
  box("red", uiroot, {-500, 250}, {120, 60}, {1, 0, 0, 1});
  const Vector2 aim = stand.screenPoint("red");
  const std::filesystem::path file = stand.screenshot("red box");
  EXPECT_EQ(file.filename(), "01_red_box.png");

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // In this format the bytes of a pixel lie in memory as red, green, blue, alpha whatever the file
  // held, and the reading below relies on that. The conversion makes a new surface, so the loaded
  // one can be freed at once.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(picture->w, GetParam().width);
  EXPECT_EQ(picture->h, GetParam().height);
  const auto pixel = [&](Vector2 at) {
    // Rows are stepped by pitch, in bytes, since a surface may pad them beyond width x 4. The
    // first row is the top one, as with the stand's points, so y needs no flipping.
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + static_cast<int>(at.y) * picture->pitch;
    const std::uint8_t* p = row + static_cast<int>(at.x) * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(aim), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(pixel(stand.screenPoint("backdrop")), (std::vector<int>{0, 0, 255}));
  SDL_FreeSurface(picture);
}

TEST_P(ScreenStandTest, VisibilityIsWhatGetsDrawnOnTheScreen) {
  using Change = void (*)(GameObject & target);
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture anything. They can
    // still call box() because it is static.
    Change change;  // of a 100 x 100 box in the middle of the screen
    bool visible;
  };
  const Case cases[] = {
      {"shown", [](GameObject&) {}, true},
      {"inactive", [](GameObject& t) { t.SetActive(false); }, false},
      {"under an inactive parent", [](GameObject& t) { t.parent()->SetActive(false); }, false},
      {"fully transparent", [](GameObject& t) { t.GetComponent<engine::Image>()->color.a = 0; }, false},
      {"in a group faded out", [](GameObject& t) { t.AddComponent<engine::CanvasGroup>()->alpha = 0; }, false},
      {"off the screen",
       [](GameObject& t) {
         t.rectTransform()->anchoredPosition = {0, 5000};
       },
       false},
      {"of no size",
       [](GameObject& t) {
         // One side of zero is enough for nothing to be drawn, whatever the other side is.
         t.rectTransform()->sizeDelta = {0, 100};
       },
       false},
      {"drawing nothing itself, with a shown child",
       [](GameObject& t) {
         // Only the image is switched off; the object stays active, so its child is still drawn
         // and makes the whole count as visible.
         t.GetComponent<engine::Image>()->setEnabled(false);
         box("child", &t, {0, 0}, {50, 50});
       },
       true},
      {"drawing nothing itself, with a hidden child",
       [](GameObject& t) {
         t.GetComponent<engine::Image>()->setEnabled(false);
         box("child", &t, {0, 0}, {50, 50})->SetActive(false);
       },
       false},
  };
  for (const Case& c : cases) {
    GameObject* screen = GameObject::create("screen", uiroot, GameObject::Kind::Interface);
    c.change(*box("target", screen, {0, 0}, {100, 100}));
    EXPECT_EQ(stand.isVisible("screen/target"), c.visible) << c.name;
    engine::Destroy(screen);
    stand.frames();
  }
}

TEST_P(ScreenStandTest, StepsItCannotTakeNameTheElement) {
  GameObject* panel = box("panel", uiroot, {0, 0}, {100, 100});
  box("ok", panel, {0, 0}, {50, 50})->SetActive(false);
  box("cancel", panel, {0, 0}, {50, 50});
  // Returns a string by value because the text behind what() belongs to the exception and is gone
  // once the handler ends. Another type of exception is not caught here and fails the test.
  const auto failure = [](auto step) -> std::string {
    try {
      step();
    } catch (const StandError& e) {
      return e.what();
    }
    return "no failure";
  };
  // The message stops at the first part of the path that is missing, 'nope', and lists the
  // children of the last one found, the inactive 'ok' included.
  EXPECT_EQ(failure([&] { stand.find("panel/nope/deeper"); }),
            "screen stand: no element 'panel/nope/deeper' under 'uiroot': 'panel' has no child 'nope' (there are: "
            "ok, cancel)");
  EXPECT_EQ(failure([&] { stand.click("panel/ok"); }),
            "screen stand: cannot aim at 'panel/ok' under 'uiroot': it is not shown");
  EXPECT_EQ(failure([&] { stand.text("panel/cancel"); }), "screen stand: 'panel/cancel' under 'uiroot' has no text");
  EXPECT_EQ(failure([&] { stand.isInteractable("panel"); }),
            "screen stand: 'panel' under 'uiroot' has no button or other control");
  // A missing root is accepted here and reported only when something is looked up. exists()
  // answers false in that case instead of throwing.
  stand.lookUnder("gone");
  EXPECT_EQ(failure([&] { stand.find("panel"); }), "screen stand: no root 'gone' on the stage");
  EXPECT_FALSE(stand.exists("panel"));
  stand.lookUnder("");
  // The list names each top-level object, and the test made only uiroot. The other two come with
  // the engine's setup, so a further object put on the stage there changes this text.
  EXPECT_EQ(failure([&] { stand.find("nope"); }),
            "screen stand: no element 'nope' on the stage: the stage has no top-level object 'nope' (there are: "
            "Main Camera, focusRing, uiroot)");
  // An empty path names no element, even with the whole stage as the root.
  EXPECT_FALSE(stand.exists(""));
  EXPECT_TRUE(stand.exists("uiroot/panel"));
}

}  // namespace
