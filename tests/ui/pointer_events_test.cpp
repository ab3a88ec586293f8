/*
 * Drives the pointer over interface graphics and world colliders and checks what it hits and which
 * events the objects receive. Some tests cast a ray or query a collider directly; the others
 * inject moves, buttons and keys, which take effect when a frame runs, and then read the event
 * system's state or the log. Recorder and Dragger components write to one shared log, so the order
 * of events across different objects can be compared. That log therefore has to be cleared after
 * the setup and before the steps under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/event_system.h"
#include "platform/input/pointer_handlers.h"
#include "platform/input/pointer_raycast.h"
#include "platform/physics/box_collider_2d.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

using engine::PointerButton;
using engine::PointerEventData;

// Shared by all recorders, so entries from different objects stand in the order in which they were
// delivered.
std::vector<std::string> gLog;

// Writes every pointer event it gets as "<object>.<event>".
class Recorder : public engine::Cloneable<Recorder>,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  void OnPointerEnter(const PointerEventData&) override { note("enter"); }
  void OnPointerExit(const PointerEventData&) override { note("exit"); }
  void OnPointerDown(const PointerEventData&) override { note("down"); }
  void OnPointerUp(const PointerEventData&) override { note("up"); }
  void OnPointerClick(const PointerEventData&) override { note("click"); }

 protected:
  // Reads the object's name at the moment of the event, so the log identifies objects by the names
  // the test gave them.
  void note(const char* event) const { gLog.push_back(gameObject().name + "." + event); }
};

// Takes drags on top of the presses and clicks it inherits from Recorder. A press on it can thus
// end as a click or as a drag, and the log shows which.
class Dragger : public engine::Cloneable<Dragger, Recorder>,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
 public:
  Vector2 lastDragWorld{};
  void OnBeginDrag(const PointerEventData&) override { note("beginDrag"); }
  void OnDrag(const PointerEventData& d) override {
    // The event data must already be marked as dragging when the drag event arrives, so this is
    // checked on each delivery.
    EXPECT_TRUE(d.dragging);
    lastDragWorld = d.worldPosition;
    note("drag");
  }
  void OnEndDrag(const PointerEventData&) override { note("endDrag"); }
};

// A world renderer with its own sorting, as sprite renderers have.
class SortedBody : public engine::Cloneable<SortedBody, engine::Renderable> {
 public:
  // Tests change this directly; ownSorting() hands out its address, so the next raycast sees the
  // new order.
  engine::SortingKey key;
  void draw(engine::RenderContext&) const override {}
  const engine::SortingKey* ownSorting() const override { return &key; }
};

struct PointerTest : UiTest {
  PointerTest() { gLog.clear(); }
  // Casts the ray straight into the stage, without the event system and without a frame. The UI
  // point goes through screen to world coordinates first, because that is what the raycast takes.
  std::string hitAt(Vector2 ui) {
    const engine::PointerHit hit = engine::raycastPointer(stage, screenToWorld(screenOf(ui)));
    return hit.object ? hit.object->name : "nothing";
  }
  // Drops the hover events, which have a test of their own, so that the click cases list presses,
  // clicks and drags alone.
  static std::vector<std::string> withoutHover(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (!line.ends_with(".enter") && !line.ends_with(".exit")) out.push_back(line);
    return out;
  }
};

TEST_F(PointerTest, RayCastTakesTheTopMostGraphicThatAcceptsThePointer) {
  struct Case {
    const char* name;
    // Gets the upper graphic and its parent, the two objects whose settings can take the pointer
    // away from "below".
    std::function<void(GameObject* above, GameObject* holder)> change;
    const char* hit;
  };
  const Case cases[] = {
      {"later sibling lies on top", [](GameObject*, GameObject*) {}, "above"},
      {"not a raycast target", [](GameObject* a, GameObject*) { a->GetComponent<Box>()->raycastTarget = false; },
       "below"},
      {"group lets rays through",
       [](GameObject*, GameObject* h) { h->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, "below"},
      {"clipped by a mask elsewhere", [](GameObject*, GameObject* h) { h->AddComponent<engine::RectMask>(); }, "below"},
      {"inactive", [](GameObject* a, GameObject*) { a->SetActive(false); }, "below"},
      {"graphic disabled", [](GameObject* a, GameObject*) { a->GetComponent<Box>()->setEnabled(false); }, "below"},
      {"sorted under by its canvas",
       [](GameObject* a, GameObject*) {
         // A canvas of its own with order -1 puts the graphic beneath its surroundings, although
         // it comes later in the tree.
         auto* c = a->AddComponent<engine::Canvas>();
         c->overrideSorting = true;
         c->sortingOrder = -1;
       },
       "below"},
  };
  for (const Case& c : cases) {
    // Walks a copy of the child list, so the loop stays valid whatever destroying a child does to
    // the original.
    for (const auto& root : std::vector(canvas->children())) engine::Destroy(root.get());
    app.runFrame();
    rect("below", canvas, {0, 0}, {200, 200});
    // The holder sits far to the right; "above" reaches back over the origin from inside it.
    GameObject* holder = rect("holder", canvas, {300, 0}, {100, 100}, false);
    // 300 - 300 = 0, so it covers the origin while its holder spans x from 250 to 350. A mask on
    // the holder therefore hides it at the probed point.
    GameObject* above = rect("above", holder, {-300, 0}, {200, 200});
    c.change(above, holder);
    // No frame runs between the change and the ray, so the change has to count at once.
    EXPECT_EQ(hitAt({10, 10}), c.hit) << c.name;
  }
  // Both graphics reach 100 units from the origin, so this point misses them.
  EXPECT_EQ(hitAt({150, 150}), "nothing");
}

TEST_F(PointerTest, WorldBodiesAreHitOnlyWhereNoGraphicTakesThePointer) {
  // The 2 x 2 colliders reach one unit to either side: the rock covers x from 4 to 6 and the bird
  // from 4.5 to 6.5, so both lie under the pointer at 5.
  auto body = [](const char* name, Vector2 at) {
    GameObject* go = GameObject::create(name);
    go->transform().setLocalPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return go;
  };
  body("rock", {5, 0});
  GameObject* bird = body("bird", {5.5f, 0});
  GameObject* ghost = body("ghost", {5, 0});
  // Sits at the same place as the rock, but a disabled collider must not take the pointer.
  ghost->GetComponent<engine::BoxCollider2D>()->setEnabled(false);
  bird->AddComponent<SortedBody>()->key.order = 5;  // drawn over the later rock
  GameObject* panel = rect("panel", canvas, {500, 0}, {300, 300});
  body("far", {-5, 0});

  moveTo({500, 0});  // world (5, 0)
  EXPECT_EQ(events.hoveredObject(), panel);
  EXPECT_TRUE(events.isPointerOverUI());
  // The pointer stays where it is from here on; the hovered object has to change because the scene
  // did, once a frame has run.
  panel->SetActive(false);
  app.runFrame();
  EXPECT_EQ(events.hoveredObject(), bird);
  EXPECT_FALSE(events.isPointerOverUI());
  // Sorts the bird below the rock, which has no sorting of its own.
  bird->GetComponent<SortedBody>()->key.order = -1;
  app.runFrame();
  EXPECT_EQ(events.hoveredObject()->name, "rock");
  moveTo({-500, 0});
  EXPECT_EQ(events.hoveredObject()->name, "far");
  moveTo({0, 0});
  EXPECT_EQ(events.hoveredObject(), nullptr);
}

TEST_F(PointerTest, BoxColliderFollowsItsBodysPlacement) {
  GameObject* body = GameObject::create("body");
  body->transform().setLocalPosition({10, 0, 0});
  body->transform().setLocalRotation(90);
  body->transform().setLocalScale({2, 1, 1});
  auto* box = body->AddComponent<engine::BoxCollider2D>();
  box->offset = {0.5f, 0};
  // Local x in [0, 1] (scaled to 0..2 world units) runs up the world y axis; local y across it.
  const struct {
    Vector2 world;
    bool inside;
  } cases[] = {{{10, 1}, true},     {{10, 2}, true},      {{9.6f, 1}, true},
               {{10.6f, 1}, false}, {{10, -0.5f}, false}, {{11, 0}, false}};
  // The box covers world x from 9.5 to 10.5 and y from 0 to 2. The point (10, 2) shows that the
  // edge counts as inside, and (11, 0) would be inside if the rotation were ignored.
  for (const auto& c : cases) EXPECT_EQ(box->overlapPoint(c.world), c.inside) << c.world.x << ", " << c.world.y;
  box->setEnabled(false);
  EXPECT_FALSE(box->overlapPoint({10, 1}));
}

TEST_F(PointerTest, EnterAndExitFollowTheHoveredParentChain) {
  GameObject* outer = rect("outer", canvas, {0, 0}, {400, 400});
  GameObject* inner = rect("inner", outer, {100, 0}, {100, 100});
  GameObject* other = rect("other", canvas, {-600, 0}, {100, 100});
  for (GameObject* go : {outer, inner, other}) go->AddComponent<Recorder>();

  // The inner rectangle covers x from 50 to 150 inside the outer one. Moving onto it does not
  // leave the outer one, since a parent stays entered while its child is hovered. Exits run from
  // the inside out and enters from the outside in.
  const struct {
    Vector2 to;
    std::vector<std::string> events;
  } moves[] = {
      {{0, 0}, {"outer.enter"}},
      {{100, 0}, {"inner.enter"}},
      {{110, 10}, {}},
      {{-600, 0}, {"inner.exit", "outer.exit", "other.enter"}},
      {{900, 500}, {"other.exit"}},
      {{100, 0}, {"outer.enter", "inner.enter"}},
      {{0, 0}, {"inner.exit"}},
  };
  for (const auto& m : moves) {
    gLog.clear();
    moveTo(m.to);
    EXPECT_EQ(gLog, m.events) << "to " << m.to.x << ", " << m.to.y;
  }

  // A destroyed object is never told that the pointer left it.
  moveTo({100, 0});
  engine::Destroy(inner);
  gLog.clear();
  // The pointer rests over the outer object now, which was entered before, so these frames add
  // nothing to the log.
  app.runFrames(2);
  moveTo({-600, 0});
  EXPECT_EQ(gLog, (std::vector<std::string>{"outer.exit", "other.enter"}));
}

// The object that was pressed also gets the release, wherever the pointer is by then. A click
// follows if the pointer is still on it and no drag began. When a parent takes over the drag, the
// pressed child gets its release at once and hears nothing more.
TEST_F(PointerTest, ClicksNeedDownAndUpOnOneObjectWithoutADrag) {
  struct Step {
    enum Kind { Move, Down, Up, DestroyCard, RightDown, RightUp } kind;
    // Read by Move steps; the other kinds act where the pointer already is.
    Vector2 at{};
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> events;
    bool oneFrame = false;  // everything arrives within one frame, as a bot may send it
  };
  const Vector2 card{-300, 0}, slot{300, 0}, board{0, 300}, knob{0, -300};
  // A move of 5 by 5 still gives a click and one of 30 starts a drag. In the drag case the pointer
  // is still over the 200 wide board at the release, so it is the drag that suppresses the click.
  // The move that starts a drag delivers both beginDrag and drag.
  const Case cases[] = {
      {"click", {{Step::Move, card}, {Step::Down}, {Step::Up}}, {"card.down", "card.up", "card.click"}},
      {"click within one frame",
       {{Step::Move, card}, {Step::Down}, {Step::Up}},
       {"card.down", "card.up", "card.click"},
       true},
      {"released elsewhere",
       {{Step::Move, card}, {Step::Down}, {Step::Move, slot}, {Step::Up}},
       {"card.down", "card.up"}},
      {"small wobble is no drag",
       {{Step::Move, board}, {Step::Down}, {Step::Move, board + Vector2{5, 5}}, {Step::Up}},
       {"board.down", "board.up", "board.click"}},
      {"drag",
       {{Step::Move, board}, {Step::Down}, {Step::Move, board + Vector2{30, 0}}, {Step::Up}},
       {"board.down", "board.beginDrag", "board.drag", "board.up", "board.endDrag"}},
      {"a drag taken over from a child's press",
       {{Step::Move, knob},
        {Step::Down},
        {Step::Move, knob + Vector2{0, 30}},
        {Step::Move, knob + Vector2{0, 60}},
        {Step::Up}},
       {"knob.down", "knob.up", "panel.beginDrag", "panel.drag", "panel.drag", "panel.endDrag"}},
      {"destroyed while pressed", {{Step::Move, card}, {Step::Down}, {Step::DestroyCard}, {Step::Up}}, {"card.down"}},
      {"right button",
       {{Step::Move, card}, {Step::RightDown}, {Step::RightUp}},
       {"card.down", "card.up", "card.click"}},
  };
  for (const Case& c : cases) {
    for (const auto& root : std::vector(canvas->children())) engine::Destroy(root.get());
    app.runFrame();
    rect("card", canvas, card, {100, 100})->AddComponent<Recorder>();
    rect("slot", canvas, slot, {100, 100})->AddComponent<Recorder>();
    rect("board", canvas, board, {200, 100})->AddComponent<Dragger>();
    GameObject* panel = rect("panel", canvas, knob, {400, 200});
    panel->AddComponent<Dragger>();
    rect("knob", panel, {0, 0}, {50, 50})->AddComponent<Recorder>();
    // Parks the pointer over empty space before the log is cleared, so that no hover or press from
    // the setup leaks into the case.
    moveTo({900, -500});
    gLog.clear();
    for (const Step& s : c.steps) {
      switch (s.kind) {
        case Step::Move:
          events.injectPointerMove(screenOf(s.at));
          break;
        case Step::Down:
        case Step::RightDown:
          events.injectPointerDown(s.kind == Step::Down ? PointerButton::Left : PointerButton::Right);
          break;
        case Step::Up:
        case Step::RightUp:
          events.injectPointerUp(s.kind == Step::Up ? PointerButton::Left : PointerButton::Right);
          break;
        case Step::DestroyCard:
          engine::Destroy(stage.Find("canvas/card"));
          break;
      }
      // In the one-frame case the steps pile up and are handled together by the frame after the
      // loop, still in the order they were sent.
      if (!c.oneFrame) app.runFrame();
    }
    app.runFrame();
    EXPECT_EQ(withoutHover(gLog), c.events) << c.name;
  }
}

TEST_F(PointerTest, DragEventsCarryThePointerInTheWorld) {
  auto* dragger = rect("board", canvas, {0, 0}, {200, 200})->AddComponent<Dragger>();
  dragFromTo({0, 0}, {50, -20});
  // 100 UI units make one world unit, so (50, -20) becomes (0.5, -0.2).
  EXPECT_FLOAT_EQ(dragger->lastDragWorld.x, 0.5f);
  EXPECT_FLOAT_EQ(dragger->lastDragWorld.y, -0.2f);
  EXPECT_FLOAT_EQ(events.pointerWorldPosition().x, 0.5f);
  EXPECT_EQ(events.pointerScreenPosition(), screenOf({50, -20}));
}

TEST_F(PointerTest, FrameQueriesReportOnlyThisFramesInput) {
  rect("panel", canvas, {0, 0}, {200, 200});
  events.injectPointerMove(screenOf({0, 0}));
  events.injectPointerDown();
  events.injectKey(SDLK_ESCAPE);
  app.runFrame();
  EXPECT_TRUE(events.primaryButtonPressedThisFrame());
  EXPECT_FALSE(events.primaryButtonReleasedThisFrame());
  EXPECT_TRUE(events.keyPressedThisFrame(SDLK_ESCAPE));
  EXPECT_FALSE(events.keyPressedThisFrame(SDLK_SPACE));
  EXPECT_TRUE(events.isPointerOverUI());
  events.injectPointerUp();
  app.runFrame();
  // The answers cover the latest frame alone: the press from the frame before no longer counts,
  // nor does the key.
  EXPECT_FALSE(events.primaryButtonPressedThisFrame());
  EXPECT_TRUE(events.primaryButtonReleasedThisFrame());
  EXPECT_FALSE(events.keyPressedThisFrame(SDLK_ESCAPE));
  // A frame without input must clear the release as well.
  app.runFrame();
  EXPECT_FALSE(events.primaryButtonReleasedThisFrame());
  EXPECT_EQ(&engine::EventSystem::current(), &events);
}

}  // namespace
}  // namespace uitest
