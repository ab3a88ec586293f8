#pragma once
// A headless stage with pointer input and layout, and a canvas spanning a 1920 x 1080 screen at
// 100 interface units per world unit, centred on the world origin: one screen pixel is one
// interface unit, so tests place things and point at them in canvas units.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/input/event_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout_service.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/renderable.h"

namespace uitest {

using engine::GameObject;
using engine::Vector2;

// A rectangle that takes the pointer and draws nothing.
class Box : public engine::Cloneable<Box, engine::Graphic> {
 public:
  void draw(engine::RenderContext&) const override {}
};

// Reports fixed sizes, as a text or an image would (priority 0).
class SizeReport : public engine::Cloneable<SizeReport>, public engine::ILayoutElement {
 public:
  float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
  float minWidth() const override { return minW; }
  float preferredWidth() const override { return prefW; }
  float flexibleWidth() const override { return flexW; }
  float minHeight() const override { return minH; }
  float preferredHeight() const override { return prefH; }
  float flexibleHeight() const override { return flexH; }
};

inline Vector2 screenOf(Vector2 ui) { return {ui.x + 960, 540 - ui.y}; }
inline Vector2 screenToWorld(Vector2 screen) { return {(screen.x - 960) / 100, (540 - screen.y) / 100}; }

// Where a child sits inside its parent: left and top measured from the parent's upper-left corner.
struct Placement {
  float left, top, width, height;
  friend bool operator==(const Placement&, const Placement&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Placement& p) {
  return os << "{left " << p.left << ", top " << p.top << ", " << p.width << " x " << p.height << "}";
}

inline Placement placementOf(const GameObject& child) {
  const engine::RectTransform& c = *child.rectTransform();
  const engine::Rect parent = child.parent()->rectTransform()->rect();
  const engine::Rect own = c.rect();
  const engine::Vector3 at = c.localPosition();
  return {at.x + own.x - parent.x, parent.yMax() - (at.y + own.yMax()), own.width, own.height};
}

inline void expectNear(const Placement& actual, const Placement& expected, const std::string& what) {
  EXPECT_NEAR(actual.left, expected.left, 0.01f) << what << ": " << actual;
  EXPECT_NEAR(actual.top, expected.top, 0.01f) << what << ": " << actual;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what << ": " << actual;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what << ": " << actual;
}

struct UiTest : ::testing::Test {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  engine::EventSystem& events = stage.addService(std::make_unique<engine::EventSystem>(stage, screenToWorld));
  engine::LayoutService& layout = stage.addService(std::make_unique<engine::LayoutService>(stage));
  GameObject* canvas = makeCanvas();

  static GameObject* makeCanvas() {
    GameObject* c = GameObject::create("canvas", nullptr, GameObject::Kind::Interface);
    c->AddComponent<engine::Canvas>();
    c->transform().setLocalScale({0.01f, 0.01f, 1});
    c->rectTransform()->sizeDelta = {1920, 1080};
    return c;
  }

  // An interface object centred `centre` away from its parent's centre, with a Box when asked.
  static GameObject* rect(std::string name, GameObject* parent, Vector2 centre, Vector2 size, bool box = true) {
    GameObject* go = GameObject::create(std::move(name), parent, GameObject::Kind::Interface);
    go->rectTransform()->anchoredPosition = centre;
    go->rectTransform()->sizeDelta = size;
    if (box) go->AddComponent<Box>();
    return go;
  }

  // Pointer actions at canvas points, each followed by one frame.
  void moveTo(Vector2 ui) {
    events.injectPointerMove(screenOf(ui));
    app.runFrame();
  }
  void press(engine::PointerButton button = engine::PointerButton::Left) {
    events.injectPointerDown(button);
    app.runFrame();
  }
  void release(engine::PointerButton button = engine::PointerButton::Left) {
    events.injectPointerUp(button);
    app.runFrame();
  }
  void clickAt(Vector2 ui) {
    moveTo(ui);
    press();
    release();
  }
  void dragFromTo(Vector2 from, Vector2 to) {
    moveTo(from);
    press();
    moveTo(to);
    release();
  }
};

}  // namespace uitest
