#pragma once
// Drives a real screen as a player does: elements are found by path, pressed, dragged and hovered
// through the pointer and the event system's hit testing, keys are typed, game time is stepped, and
// texts, visibility and interactability are read back. Any step can leave a screenshot under the
// build folder; every step does when CLOUDPEAK_STAND_SHOTS is set, and a failed test leaves one of
// its last state.
#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/math.h"
#include "platform/render/render_service.h"
#include "platform/scene/game_object.h"

namespace testsupport {

// A step the stand cannot take: no element at the path, nothing of that kind on it.
class StandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScreenStand {
 public:
  // Frames a drag takes between press and release, so that drag handlers and hover see the way.
  static constexpr int kDragSteps = 4;

  // Element paths start at `root`, a path from a top-level object ("gameroot/uiroot"), or at the
  // stage's top-level objects when it is empty (world bodies are top-level). It is looked up afresh
  // at every step: screens are built again each time they are shown.
  ScreenStand(engine::App& app, engine::RenderService& render, std::string root = "gameroot/uiroot");
  ~ScreenStand();
  ScreenStand(const ScreenStand&) = delete;
  ScreenStand& operator=(const ScreenStand&) = delete;

  void lookUnder(std::string root) { root_ = std::move(root); }

  // The element at `path` under the root; a StandError names the path and where it breaks off.
  engine::GameObject& find(std::string_view path) const;
  bool exists(std::string_view path) const;
  // Where the pointer goes for the element, in screen pixels: the centre of the part of its
  // rectangle that lies inside its masks and the screen (its plain centre when no part does); for a
  // world body the middle of its collider.
  engine::Vector2 screenPoint(std::string_view path) const;

  // Pointer steps. Each runs the frames that deliver it: a click presses in one frame and releases
  // in the next. Elements that are not active cannot be aimed at (StandError).
  void pointAt(std::string_view path);
  void click(std::string_view path);
  void clickAt(engine::Vector2 screen);
  void drag(std::string_view from, std::string_view to);
  void dragBetween(engine::Vector2 from, engine::Vector2 to);
  // Wheel steps over the element; y > 0 rolls away from the player.
  void scroll(std::string_view path, engine::Vector2 steps);
  void pressKey(SDL_Keycode key);

  // Game time; nothing sleeps.
  void frames(int count = 1);
  void seconds(double duration);

  // The text of the element's own Text component (StandError when it has none).
  std::string text(std::string_view path) const;
  // Active, and something of it or its children is drawn with some opacity inside its masks and
  // the screen.
  bool isVisible(std::string_view path) const;
  // The element's control (a button, toggle, ...) takes input: interactable, enabled and not under
  // a group that turns interaction off. StandError when the element has no control.
  bool isInteractable(std::string_view path) const;

  // The screen as the display shows it now, written as <build>/screenshots/<test>/<NN>_<label>.png.
  std::filesystem::path screenshot(std::string_view label);

 private:
  std::string describe(std::string_view path) const;
  engine::GameObject& aimable(std::string_view path) const;
  void clickPoint(engine::Vector2 screen, std::string_view label);
  void dragPoints(engine::Vector2 from, engine::Vector2 to, std::string_view label);
  // Lays the screen out as the next frame will show it, so that aims and reads see what the player sees.
  void settle() const;
  // After a step: a screenshot of it when every step is asked for.
  void stepDone(std::string_view label);

  engine::App& app_;
  engine::RenderService& render_;
  std::string root_;
  bool everyStep_;
  int shots_ = 0;
};

}  // namespace testsupport
