/*
 * Checks the scene graph by driving an App frame by frame with a Stage installed on it. Small
 * components write the hooks they receive into one shared trace, and the tests compare that trace
 * as a whole, so a missing, extra or misplaced hook shows up. As frames pass only when a test runs
 * them, hooks that fire at once can be told from those that wait for a frame. Other tests cover
 * destruction, routines, path lookup, copying of object trees and the geometry of transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// Global because the components have no link to the fixture. It outlives a test, so the fixture
// empties it at the start of each one.
std::vector<std::string> gTrace;

// Writes every lifecycle hook into the trace as "<object>.<hook>".
class Recorder : public engine::Cloneable<Recorder> {
 public:
  int updates = 0;

 protected:
  // Uses the object's name, so the object must still be reachable in OnDestroy, the last hook
  // recorded.
  void note(const char* hook) { gTrace.push_back(gameObject().name + "." + hook); }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    ++updates;
    note("Update");
  }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
};

// Holds references into and out of its own tree, as widgets do.
class RefHolder : public engine::Cloneable<RefHolder> {
 public:
  Ref<GameObject> inside, outside;
  Ref<Recorder> insideComponent;
  // Passes every reference on without asking where it points. The map swaps those whose target was
  // copied and leaves the others, so a new Ref member has to be added here or a copy would go on
  // pointing into the original tree.
  void remapReferences(const engine::CloneMap& copies) override {
    copies.remap(inside);
    copies.remap(outside);
    copies.remap(insideComponent);
  }
};

// Each does its work in one hook only: the other stays the default.
class UpdateOnly : public Component {
 protected:
  void Update() override { gTrace.push_back(gameObject().name + ".Update"); }
};
class LateUpdateOnly : public Component {
 protected:
  void LateUpdate() override { gTrace.push_back(gameObject().name + ".LateUpdate"); }
};
class StartOnly : public Component {
 protected:
  void Start() override { gTrace.push_back(gameObject().name + ".Start"); }
};

struct SceneTest : ::testing::Test {
  // app must come before stage, whose initialiser installs the stage on it.
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  SceneTest() { gTrace.clear(); }
};

}  // namespace

TEST_F(SceneTest, LifecycleRunsInOrderAndStartComesBeforeTheFirstUpdate) {
  auto* go = GameObject::create("hero");
  go->AddComponent<Recorder>();
  // Both hooks have run by the time AddComponent returns, while Start waits for a frame.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hero.Awake", "hero.OnEnable"}));
  app.runFrames(2);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hero.Awake", "hero.OnEnable", "hero.Start", "hero.Update",
                                              "hero.LateUpdate", "hero.Update", "hero.LateUpdate"}));
  gTrace.clear();
  engine::Destroy(go);
  EXPECT_TRUE(gTrace.empty());  // destruction waits for the end of the frame
  app.runFrame();
  // The object still gets a full frame after Destroy was called; its last two hooks come after
  // LateUpdate.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hero.Update", "hero.LateUpdate", "hero.OnDisable", "hero.OnDestroy"}));
}

// The stage stops walking a component once both its frame hooks turned out to be the defaults;
// one that does its work in either keeps getting it every frame, a late Start included.
TEST_F(SceneTest, AComponentWithWorkInOneFrameHookKeepsGettingItAfterTheIdleOnesLeave) {
  GameObject::create("a")->AddComponent<UpdateOnly>();
  GameObject::create("b")->AddComponent<LateUpdateOnly>();
  GameObject::create("idle")->AddComponent<StartOnly>();
  auto* late = GameObject::create("late");
  // Deactivated before the component is added, so that its Start is held back until the object is
  // switched on later.
  late->SetActive(false);
  late->AddComponent<StartOnly>();
  app.runFrames(3);
  // Starts come before all updates of the frame, though "idle" was created after "a" and "b".
  // Every Update also comes before any LateUpdate.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"idle.Start", "a.Update", "b.LateUpdate", "a.Update", "b.LateUpdate",
                                              "a.Update", "b.LateUpdate"}));
  gTrace.clear();
  late->SetActive(true);
  app.runFrame();
  // By now the stage has run several frames without this object, and its Start must still arrive
  // in the first frame in which it is active.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"late.Start", "a.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, ObjectsCreatedInactiveWakeWhenActivated) {
  auto* panel = GameObject::create("panel");
  panel->SetActive(false);
  auto* child = GameObject::create("child", panel);
  child->AddComponent<Recorder>();
  panel->AddComponent<Recorder>();
  app.runFrame();
  EXPECT_TRUE(gTrace.empty());
  // The child's own switch is on, but an inactive parent keeps it and its components asleep.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  panel->SetActive(true);
  // Parents wake before their children, with Awake and OnEnable together for one object before the
  // next. The child's component was added first, so the tree decides the order.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"panel.Awake", "panel.OnEnable", "child.Awake", "child.OnEnable"}));
  gTrace.clear();
  panel->SetActive(false);
  panel->SetActive(true);  // Awake runs once
  EXPECT_EQ(gTrace, (std::vector<std::string>{"panel.OnDisable", "child.OnDisable", "panel.OnEnable", "child.OnEnable"}));

  gTrace.clear();
  // Only this component is switched off, not its object: OnDisable comes at once, and it gets no
  // Start in the next frame. The panel has its Start here because no frame has run since it woke.
  child->GetComponent<Recorder>()->setEnabled(false);
  app.runFrame();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"child.OnDisable", "panel.Start", "panel.Update", "panel.LateUpdate"}));
}

TEST_F(SceneTest, HandlesGoEmptyWhenTheObjectIsDestroyed) {
  auto* parent = GameObject::create("parent");
  auto* child = GameObject::create("child", parent);
  auto* recorder = child->AddComponent<Recorder>();
  Ref<GameObject> parentRef = parent, childRef = child;
  Ref<Recorder> recorderRef = recorder;
  engine::Destroy(parent);
  // Destruction takes effect at the end of the frame, so until then the handles still lead to the
  // objects. The child goes with its parent, though Destroy was called on the parent alone.
  EXPECT_TRUE(childRef);
  app.runFrame();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(recorderRef.get(), nullptr);
  EXPECT_TRUE(stage.roots().empty());
}

TEST_F(SceneTest, DelayedDestructionWaitsForGameTime) {
  Ref<GameObject> effect = GameObject::create("eff_guochang");
  engine::Destroy(effect.get(), 5.0);
  // 4.9 seconds is just short of the delay; the next 0.2 bring the total to 5.1, past it.
  app.advanceSeconds(4.9);
  EXPECT_TRUE(effect);
  app.advanceSeconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(SceneTest, RoutinesEndWithTheirObjectAndWithDeactivation) {
  auto* go = GameObject::create("monster");
  auto* c = go->AddComponent<Recorder>();
  int ticks = 0;
  // The counter is a parameter, not a capture: a coroutine keeps copies of its parameters, while
  // captures live in the lambda object and may be gone when it resumes.
  auto ticking = [](int* ticks) -> engine::Routine {
    for (;;) {
      co_await engine::NextFrame{};
      ++*ticks;
    }
  };
  c->StartCoroutine(ticking(&ticks));
  app.runFrames(3);
  // The first step runs up to co_await without counting, then each frame adds one.
  EXPECT_EQ(ticks, 3);
  go->SetActive(false);
  app.runFrames(3);
  EXPECT_EQ(ticks, 3);

  engine::Log::Capture log;
  c->StartCoroutine(ticking(&ticks));  // refused while inactive
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"routine not started: object 'monster' is inactive"}));

  // Activation does not revive the old routine, so a new one is started. It ticks once in this
  // frame and once in the frame of the destruction: 3 + 2 = 5. Had the old one come back as well,
  // the count would be higher.
  go->SetActive(true);
  c->StartCoroutine(ticking(&ticks));
  app.runFrame();
  engine::Destroy(go);  // the routine still ticks in this frame, before the destruction at its end
  app.runFrames(3);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(app.scheduler().liveCount(), 0u);
}

TEST_F(SceneTest, FindWalksChildPathsPieceByPiece) {
  auto* root = GameObject::create("gameroot");
  auto* ui = GameObject::create("uiroot", root);
  auto* hp = GameObject::create("txt_hp", GameObject::create("hp_money", ui));
  // A path given to an object starts below that object, while one given to the stage starts with
  // the name of a root.
  EXPECT_EQ(root->Find("uiroot/hp_money/txt_hp"), hp);
  EXPECT_EQ(stage.Find("gameroot/uiroot"), ui);
  EXPECT_EQ(stage.Find("gameroot"), root);
  EXPECT_EQ(hp->pathFrom(root), "uiroot/hp_money/txt_hp");
  // The last entry exists, but deeper down: the search looks for direct children at every step and
  // does not scan the tree. An empty path finds nothing, not the object itself.
  for (const char* missing : {"uiroot/missing", "uiroot/hp_money/txt_hp/deeper", "", "hp_money"})
    EXPECT_EQ(root->Find(missing), nullptr) << missing;
}

TEST_F(SceneTest, SiblingOrderAndReparenting) {
  auto* list = GameObject::create("list");
  auto* a = GameObject::create("a", list);
  auto* b = GameObject::create("b", list);
  auto* c = GameObject::create("c", list);
  // The order is now c, a, b, which puts b at index 2.
  c->SetAsFirstSibling();
  EXPECT_EQ(list->child(0), c);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  a->SetParent(b);
  EXPECT_EQ(b->Find("a"), a);
  EXPECT_EQ(list->childCount(), 2u);
  // a is already a child of b, so this would close a loop in the tree. It is refused with an
  // exception.
  EXPECT_THROW(b->SetParent(a), std::logic_error);

  b->transform().setLocalPosition({2, 0, 0});
  a->transform().setLocalPosition({1, 1, 0});
  // a stands at (2, 0) + (1, 1) = (3, 1) in the world. Without a parent its local position equals
  // that, so it is rewritten from (1, 1).
  a->SetParent(nullptr, true);  // keeps its world position
  EXPECT_FLOAT_EQ(a->transform().position().x, 3);
  EXPECT_FLOAT_EQ(a->transform().localPosition().y, 1);
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndWakesItAfterItIsComplete) {
  auto* original = GameObject::create("card");
  original->transform().setLocalScale({2, 2, 1});
  auto* face = GameObject::create("face", original);
  face->AddComponent<Recorder>();
  GameObject::create("hidden", original)->SetActive(false);
  // Drops the hooks of the original, so the trace below belongs to the copy alone.
  gTrace.clear();

  auto* copy = engine::Instantiate(*original);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->name, "card");
  EXPECT_EQ(copy->transform().localScale().x, 2);
  ASSERT_NE(copy->Find("face"), nullptr);
  EXPECT_NE(copy->Find("face")->GetComponent<Recorder>(), face->GetComponent<Recorder>());
  // The copy keeps each object's own active switch, so a hidden part stays hidden.
  EXPECT_FALSE(copy->Find("hidden")->activeSelf());
  EXPECT_EQ(gTrace, (std::vector<std::string>{"face.Awake", "face.OnEnable"}));
}

TEST_F(SceneTest, InstantiatePointsReferencesIntoTheCopiedTreeAtTheCopies) {
  auto* elsewhere = GameObject::create("elsewhere");
  auto* original = GameObject::create("slot");
  auto* icon = GameObject::create("icon", original);
  auto* holder = original->AddComponent<RefHolder>();
  holder->inside = icon;
  holder->insideComponent = icon->AddComponent<Recorder>();
  holder->outside = elsewhere;

  auto* copy = engine::Instantiate(*original);
  const auto* copied = copy->GetComponent<RefHolder>();
  EXPECT_EQ(copied->inside.get(), copy->Find("icon"));
  EXPECT_EQ(copied->insideComponent.get(), copy->Find("icon")->GetComponent<Recorder>());
  // The target lies outside the copied tree, so original and copy share it. The references of the
  // original must not change either.
  EXPECT_EQ(copied->outside.get(), elsewhere);
  EXPECT_EQ(holder->inside.get(), icon);
}

TEST_F(SceneTest, SendMessageCallsTheNamedHandlers) {
  auto* body = GameObject::create("body");
  int died = 0;
  body->AddComponent<Recorder>()->onMessage("die", [&] { ++died; });
  body->SendMessage("die");
  // A message without a handler is ignored, not an error.
  body->SendMessage("unknown");
  EXPECT_EQ(died, 1);
}

TEST_F(SceneTest, RectTransformsPlaceThemselvesInTheirParentsRectangle) {
  auto* canvas = GameObject::create("canvas", nullptr, GameObject::Kind::Interface);
  canvas->rectTransform()->sizeDelta = {1920, 1080};
  auto* panel = GameObject::create("panel", canvas, GameObject::Kind::Interface);
  panel->rectTransform()->stretch();
  // The pivot is in the middle, so the rectangle reaches half the size to either side. Stretching
  // gives the panel the full size of the canvas.
  EXPECT_EQ(panel->rectTransform()->rect(), (engine::Rect{-960, -540, 1920, 1080}));

  auto* corner = GameObject::create("corner", panel, GameObject::Kind::Interface);
  auto* r = corner->rectTransform();
  r->anchorMin = r->anchorMax = {1, 1};  // top-right corner
  r->pivot = {1, 1};
  r->sizeDelta = {200, 100};
  r->anchoredPosition = {-10, -20};
  // The anchor is the panel's corner at (960, 540), and the offset (-10, -20) leads to (950, 520).
  // With the pivot at the top right, the rectangle extends left and down from there.
  EXPECT_FLOAT_EQ(r->localPosition().x, 950);
  EXPECT_FLOAT_EQ(r->localPosition().y, 520);
  EXPECT_EQ(r->rect(), (engine::Rect{-200, -100, 200, 100}));

  auto* bar = GameObject::create("bar", panel, GameObject::Kind::Interface);
  auto* b = bar->rectTransform();
  b->anchorMin = {0, 0};
  b->anchorMax = {1, 0};  // stretched along the bottom
  b->pivot = {0.5f, 0};
  b->setOffsetMin({20, 10});
  b->setOffsetMax({-20, 60});
  // The offsets are measured from the anchors: the width is 1920 - 20 - 20 = 1880, the height 60 -
  // 10 = 50. The pivot is on the lower edge, so y is -540 + 10 = -530.
  EXPECT_FLOAT_EQ(b->size().x, 1880);
  EXPECT_FLOAT_EQ(b->size().y, 50);
  EXPECT_FLOAT_EQ(b->localPosition().y, -530);

  canvas->transform().setLocalScale({0.01f, 0.01f, 1});  // 100 interface units per world unit
  engine::Vector2 corners[4];
  r->GetWorldCorners(corners);
  // Index 2 is the top-right corner. The pivot lies there too, so it is the local position (950,
  // 520) times 0.01.
  EXPECT_NEAR(corners[2].x, 9.5f, 1e-4);
  EXPECT_NEAR(corners[2].y, 5.2f, 1e-4);
  r->setLocalPosition({0, 0, 0});
  // Setting the local position recomputes the anchored one, which counts from the anchor at x =
  // 960: 0 - 960 = -960.
  EXPECT_FLOAT_EQ(r->anchoredPosition.x, -960);
}

TEST_F(SceneTest, RotationTurnsUpAndRight) {
  auto* body = GameObject::create("body");
  // The angle is in degrees and turns counter-clockwise: up (0, 1) becomes (-1, 0) and right (1,
  // 0) becomes (0, 1). The child's offset of (1, 0) is turned the same way and ends at y = 1.
  body->transform().setLocalRotation(90);
  EXPECT_NEAR(body->transform().up().x, -1, 1e-6);
  EXPECT_NEAR(body->transform().right().y, 1, 1e-6);
  auto* child = GameObject::create("child", body);
  child->transform().setLocalPosition({1, 0, 0});
  EXPECT_NEAR(child->transform().position().y, 1, 1e-6);
}
