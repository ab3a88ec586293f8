/*
 * Lets a test find, press and read the objects of a running screen by slash-separated paths. A
 * path is followed child by child, first along root_ from the top of the stage, then along the
 * caller's part. Pointer actions turn the object found into a screen point, inject input into the
 * current event system and run frames so that the game handles it. Measuring and drawing queries
 * lay out the stage first, because positions may be stale after a change. An element that can't be
 * found or used raises a StandError, while exists just answers false.
 */
#include "support/screen_stand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/input/event_system.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/selectable.h"

namespace testsupport {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

bool everyStepAsked() {
  // Unset, empty and "0" all mean no; other values, even "false", mean yes.
  const char* value = std::getenv("CLOUDPEAK_STAND_SHOTS");
  return value && *value && std::string_view(value) != "0";
}

engine::Camera& camera() {
  engine::Camera* main = engine::Camera::main();
  if (!main) throw StandError("screen stand: the stage has no camera to aim through");
  return *main;
}

// The part of the world the camera shows.
Rect screenInWorld() {
  const engine::Camera& cam = camera();
  const Vector2 a = cam.screenToWorld({0, 0});
  const Vector2 b = cam.screenToWorld({static_cast<float>(cam.pixelWidth()), static_cast<float>(cam.pixelHeight())});
  // The two corners may come back in either order, so the smaller coordinate and the absolute
  // difference are taken. Corners (-5, 3) and (5, -3) give x -5, y -3, width 10 and height 6.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What the masks above the object and the screen leave of its rectangle.
Rect shownPart(const GameObject& go) {
  // The object must have a rect transform; both callers check that before they come here.
  Rect shown = intersect(engine::worldBounds(*go.rectTransform()), screenInWorld());
  // The walk begins at the parent, so a mask on the object itself does not cut it. Disabled masks
  // are passed over.
  for (const GameObject* p = go.parent(); p; p = p->parent())
    if (const auto* mask = p->GetComponent<engine::RectMask>(); mask && mask->enabled() && p->rectTransform())
      shown = intersect(shown, engine::worldBounds(*p->rectTransform()));
  return shown;
}

// A world body is aimed at in the middle of its collider, or at its position without one.
Vector2 bodyCentre(const GameObject& body) {
  const auto* collider = body.GetComponent<engine::BoxCollider2D>();
  // The offset is in the body's own space, so it goes through the transform; a zero offset yields
  // the body's position.
  return body.transform().TransformPoint(collider ? collider->offset : Vector2{});
}

bool isEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

bool isWithin(const GameObject* go, const GameObject& ancestor) {
  // The object itself is compared first, so it counts as lying within itself.
  for (; go; go = go->parent())
    if (go == &ancestor) return true;
  return false;
}

bool drawsSomething(const engine::DrawItem& item) {
  const auto* graphic = dynamic_cast<const engine::Graphic*>(item.renderable);
  // Both alphas multiply, so a zero in either hides the item. A renderable that is no Graphic has
  // no colour here and is judged by the item's alpha alone.
  if (item.alpha * (graphic ? graphic->color.a : 1.0f) <= 0) return false;
  const GameObject& go = item.renderable->gameObject();
  // Items without a rect transform, such as world bodies, count as drawn wherever they are.
  return !go.rectTransform() || !isEmpty(shownPart(go));
}

// The child called `name`. Of several, the one that is shown: a screen shown again has a new
// object while the hidden one waits for the end of the frame to go.
GameObject* childNamed(const std::vector<std::shared_ptr<GameObject>>& children, std::string_view name) {
  GameObject* found = nullptr;
  for (const auto& child : children) {
    if (child->name != name || child->isDestroyed()) continue;
    if (child->activeInHierarchy()) return child.get();
    // The first hidden match is kept as a fallback, so that a hidden element can still be found
    // and asked about.
    if (!found) found = child.get();
  }
  return found;
}

const std::vector<std::shared_ptr<GameObject>>& childrenOf(const GameObject* go) {
  // Null stands for the stage, which lets a descent start from its top-level objects.
  return go ? go->children() : engine::Stage::current().roots();
}

std::string childNames(const GameObject* go) {
  std::string names;
  for (const auto& child : childrenOf(go)) names += (names.empty() ? "" : ", ") + child->name;
  return names.empty() ? "none" : names;
}

std::string fileLabel(std::string_view label) {
  std::string out;
  // Everything but letters, digits and hyphens becomes an underscore, so "click a/b" turns into
  // "click_a_b". The cast is needed because isalnum is undefined for negative char values.
  for (const char c : label) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
  return out;
}

std::string testFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test ? fileLabel(std::string(test->test_suite_name()) + "." + test->name()) : "outside_a_test";
}

// Follows `path` down from `from` (from the stage's top-level objects when null) as far as it leads.
struct Descent {
  GameObject* at;
  std::string_view rest;  // the part of the path not found
};

Descent descend(GameObject* from, std::string_view path) {
  // For "a/b/c" with no c under b, the result is b with "c" left over. An empty path gives back
  // the start, and an empty rest means the whole path was found. The rest is a view into the path,
  // so the path's text must outlive it.
  Descent d{from, path};
  while (!d.rest.empty()) {
    const auto slash = d.rest.find('/');
    GameObject* next = childNamed(childrenOf(d.at), d.rest.substr(0, slash));
    if (!next) break;
    d.at = next;
    d.rest = slash == std::string_view::npos ? std::string_view{} : d.rest.substr(slash + 1);
  }
  return d;
}

}  // namespace

ScreenStand::ScreenStand(engine::App& app, engine::RenderService& render, std::string root)
    : app_(app), render_(render), root_(std::move(root)), everyStep_(everyStepAsked()) {}

ScreenStand::~ScreenStand() {
  if (!::testing::Test::HasFailure()) return;
  // An exception leaving a destructor would end the whole test program, so a failed screenshot is
  // only reported.
  try {
    std::cerr << "screen stand: the failed test's last screen is " << screenshot("failure") << "\n";
  } catch (const std::exception& e) {
    std::cerr << "screen stand: no screenshot of the failed test: " << e.what() << "\n";
  }
}

std::string ScreenStand::describe(std::string_view path) const {
  return "'" + std::string(path) + "' " + (root_.empty() ? "on the stage" : "under '" + root_ + "'");
}

GameObject& ScreenStand::find(std::string_view path) const {
  const Descent root = descend(nullptr, root_);
  // Checked before the second descent, so a missing root is not reported as a missing child.
  if (!root.rest.empty()) throw StandError("screen stand: no root '" + root_ + "' on the stage");
  const Descent found = descend(root.at, path);
  // The object is null when the first name is not on the stage, or when root and path are both
  // empty.
  if (!found.at || !found.rest.empty()) {
    const std::string holder = found.at ? "'" + found.at->name + "' has no child" : "the stage has no top-level object";
    // Names the first step that failed and the children that do exist there, which shows a
    // misspelt or renamed element at once.
    throw StandError("screen stand: no element " + describe(path) + ": " + holder + " '" +
                     std::string(found.rest.substr(0, found.rest.find('/'))) + "' (there are: " + childNames(found.at) +
                     ")");
  }
  return *found.at;
}

bool ScreenStand::exists(std::string_view path) const {
  const Descent root = descend(nullptr, root_);
  const Descent found = descend(root.at, path);
  // The second descent may have started from a half-found root, so its result counts only if the
  // root was found in full.
  return root.rest.empty() && found.at && found.rest.empty();
}

Vector2 ScreenStand::screenPoint(std::string_view path) const {
  const GameObject& go = find(path);
  settle();
  if (!go.rectTransform()) return camera().worldToScreen(bodyCentre(go));
  const Rect shown = shownPart(go);
  const engine::RectTransform& rect = *go.rectTransform();
  // Aims at the middle of the part that shows: if only the left 40 of a 100 wide element is
  // unmasked, the point lies at 20, not 50. With nothing showing, the element's own middle is
  // used.
  const Vector2 world = isEmpty(shown) ? go.transform().TransformPoint(rect.rect().center()) : shown.center();
  return camera().worldToScreen(world);
}

GameObject& ScreenStand::aimable(std::string_view path) const {
  GameObject& go = find(path);
  // Refuses inactive objects only; one that is masked or off the screen still passes.
  if (!go.activeInHierarchy()) throw StandError("screen stand: cannot aim at " + describe(path) + ": it is not shown");
  return go;
}

void ScreenStand::settle() const { engine::Stage::current().layout(); }

void ScreenStand::stepDone(std::string_view label) {
  if (everyStep_) screenshot(label);
}

void ScreenStand::pointAt(std::string_view path) {
  aimable(path);
  engine::EventSystem::current().injectPointerMove(screenPoint(path));
  app_.runFrame();
  stepDone("point " + std::string(path));
}

void ScreenStand::click(std::string_view path) {
  aimable(path);
  clickPoint(screenPoint(path), "click " + std::string(path));
}

void ScreenStand::clickAt(Vector2 screen) {
  // The label rounds to whole pixels, so (12.6, 40.2) reads "click at 13,40"; the click itself
  // keeps the exact point.
  clickPoint(screen, "click at " + std::to_string(std::lround(screen.x)) + "," + std::to_string(std::lround(screen.y)));
}

void ScreenStand::clickPoint(Vector2 screen, std::string_view label) {
  engine::EventSystem& input = engine::EventSystem::current();
  // The move comes before the press so that the press lands on the new point. Press and release
  // each get a frame of their own, so the game handles them one after the other.
  input.injectPointerMove(screen);
  input.injectPointerDown();
  app_.runFrame();
  input.injectPointerUp();
  app_.runFrame();
  stepDone(label);
}

void ScreenStand::drag(std::string_view from, std::string_view to) {
  aimable(from);
  aimable(to);
  // Both points are fixed before the drag begins, so a target that shifts on the way is still
  // aimed at where it stood.
  dragPoints(screenPoint(from), screenPoint(to), "drag " + std::string(from) + " to " + std::string(to));
}

void ScreenStand::dragBetween(Vector2 from, Vector2 to) { dragPoints(from, to, "drag"); }

void ScreenStand::dragPoints(Vector2 from, Vector2 to, std::string_view label) {
  engine::EventSystem& input = engine::EventSystem::current();
  input.injectPointerMove(from);
  input.injectPointerDown();
  app_.runFrame();
  for (int step = 1; step <= kDragSteps; ++step) {
    // The cast keeps the division from dropping its fraction. The moves are evenly spaced, and the
    // last one has the factor 1, so the pointer is at the end point before the release.
    input.injectPointerMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    app_.runFrame();
  }
  input.injectPointerUp();
  app_.runFrame();
  stepDone(label);
}

void ScreenStand::scroll(std::string_view path, Vector2 steps) {
  aimable(path);
  engine::EventSystem& input = engine::EventSystem::current();
  // A scroll carries no position of its own here, so the pointer is first brought over the
  // element.
  input.injectPointerMove(screenPoint(path));
  input.injectScroll(steps);
  app_.runFrame();
  stepDone("scroll " + std::string(path));
}

void ScreenStand::pressKey(SDL_Keycode key) {
  // No element is named, so what the key does depends on the screen's present state.
  engine::EventSystem::current().injectKey(key);
  app_.runFrame();
  stepDone(std::string("key ") + SDL_GetKeyName(key));
}

void ScreenStand::frames(int count) {
  app_.runFrames(count);
  stepDone(std::to_string(count) + " frames");
}

void ScreenStand::seconds(double duration) {
  app_.advanceSeconds(duration);
  stepDone(std::to_string(duration) + " s");
}

std::string ScreenStand::text(std::string_view path) const {
  // The text must sit on the named object itself; its children are not searched.
  const auto* text = find(path).GetComponent<engine::Text>();
  if (!text) throw StandError("screen stand: " + describe(path) + " has no text");
  return text->text;
}

bool ScreenStand::isVisible(std::string_view path) const {
  const GameObject& go = find(path);
  // An inactive object answers false, but a path that leads nowhere has already thrown in find.
  if (!go.activeInHierarchy()) return false;
  settle();
  const std::vector<engine::DrawItem> items = collectDrawOrder(engine::Stage::current());
  // One drawn item on the object or below it is enough. Being covered by something in front is not
  // considered.
  return std::ranges::any_of(items, [&](const engine::DrawItem& item) {
    return isWithin(&item.renderable->gameObject(), go) && drawsSomething(item);
  });
}

bool ScreenStand::isInteractable(std::string_view path) const {
  // Asking this of something that is no control is treated as a mistake in the test, not as a
  // false.
  const auto* control = find(path).GetComponent<engine::Selectable>();
  if (!control) throw StandError("screen stand: " + describe(path) + " has no button or other control");
  return control->IsInteractable();
}

std::filesystem::path ScreenStand::screenshot(std::string_view label) {
  const std::filesystem::path folder = std::filesystem::path(CLOUDPEAK_STAND_SHOTS_DIR) / testFolder();
  if (shots_ == 0) std::filesystem::remove_all(folder);  // a new run of the test starts a new series
  std::filesystem::create_directories(folder);
  // Numbers are padded to two digits so that files sort in the order taken: a count of 0 gives
  // "01", 8 gives "09" and 9 gives "10".
  const std::string number = (shots_ < 9 ? "0" : "") + std::to_string(shots_ + 1);
  const std::filesystem::path file = folder / (number + "_" + fileLabel(label) + ".png");
  // Counted before the image is saved, so a later shot neither reuses the number nor clears the
  // folder again, even if this save fails.
  ++shots_;
  settle();
  render_.saveScreenshot(file.string(), render_.display().width(), render_.display().height());
  return file;
}

}  // namespace testsupport
