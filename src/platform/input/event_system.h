#pragma once
// The pointer and the keyboard. Each frame, before the updates, it takes the window's events (or
// what tests and the bot injected), casts the pointer into the stage and sends the pointer events
// to the handlers: enter / exit as the hovered chain changes, down / up / click, drags once the
// pointer moved past a threshold while pressed, and the wheel. Keys become input actions by
// `keyBindings` and go to the topmost ActionScope. Handlers are held by Ref, so objects destroyed
// in between get nothing.
#include <SDL.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/key_bindings.h"
#include "platform/input/pointer_event_data.h"
#include "platform/input/text_entry.h"
#include "platform/math.h"
#include "platform/scene/stage.h"

namespace engine {

class EventSystem : public StageService {
 public:
  using ScreenToWorld = std::function<Vector2(Vector2 screen)>;

  // Screen pixels the pointer must move while pressed before a drag begins.
  static constexpr float kDragThreshold = 10;

  // `screenToWorld` maps window pixels to world points (the installer's camera).
  EventSystem(Stage& stage, ScreenToWorld screenToWorld);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the running stage; throws std::logic_error when there is none.
  static EventSystem& current();
  // Whether one exists: a scene built without a running game (a tool, a fuzzer) has no pointer.
  static bool isRunning();

  // Input as if from the window; it takes effect, in order, at the next frame's input phase.
  void injectPointerMove(Vector2 screenPosition);
  void injectPointerDown(PointerButton button = PointerButton::Left);
  void injectPointerUp(PointerButton button = PointerButton::Left);
  void injectScroll(Vector2 delta);
  void injectKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);
  // Typed characters (UTF-8), as the window's text input gives them.
  void injectText(std::string utf8);

  // Typed text and the keys that edit it go to `entry` (a component of `owner`) until it ends:
  // by endTextEntry, another entry, a press of the pointer outside the owner's object, or the
  // owner going. Text typed while no entry is open is dropped.
  void beginTextEntry(Component& owner, ITextEntry& entry);
  void endTextEntry();
  // The open entry, or null.
  ITextEntry* textEntry() const;

  // Which keys ask for which actions.
  KeyBindings keyBindings = KeyBindings::defaults();

  // Down, up and click on the object's handlers as if the pointer pressed it there, whatever the
  // pointer covers: how a confirmed focus presses its object.
  void pressWithoutPointer(GameObject& target);

  // The pointer's last ray cast hit an interface graphic.
  bool isPointerOverUI() const { return hitIsInterface_; }
  Vector2 pointerScreenPosition() const { return position_; }
  Vector2 pointerWorldPosition() const { return screenToWorld_(position_); }
  GameObject* hoveredObject() const { return hit_.get(); }
  bool primaryButtonPressedThisFrame() const { return primaryPressed_; }
  bool primaryButtonReleasedThisFrame() const { return primaryReleased_; }
  bool keyPressedThisFrame(SDL_Keycode key) const;

  void pollInput() override;
  // A window sleeps until the window system has an event or `seconds` have passed; headless returns.
  void waitForInput(double seconds) override;

 private:
  struct Input {
    enum class Kind { Move, Down, Up, Scroll, Key, Text } kind;
    Vector2 vector{};
    PointerButton button = PointerButton::Left;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 modifiers = KMOD_NONE;
  };
  struct ButtonState {
    bool down = false;
    bool dragging = false;
    Vector2 pressPosition{};
    Ref<GameObject> press;
    Ref<GameObject> drag;
  };

  void readWindowEvents();
  void apply(const Input& input);
  GameObject* currentHit();
  void updateHover();
  void moveDrags();
  void press(PointerButton button);
  void pressKey(const Input& input);
  void release(PointerButton button);
  void scroll(Vector2 delta);
  PointerEventData eventData(PointerButton button) const;
  ButtonState& state(PointerButton button) { return buttons_[static_cast<std::size_t>(button)]; }

  Stage& stage_;
  ScreenToWorld screenToWorld_;
  std::vector<Input> queue_;
  std::deque<std::string> typed_;  // the characters of the Text inputs in queue_, in order
  Vector2 position_{};
  Vector2 delta_{};
  Vector2 scrollDelta_{};
  // Until the pointer reports a position it points at nothing: a headless app has no pointer of its
  // own, and ray casting for one every frame would cost a whole-scene walk for nothing.
  bool pointerInWindow_ = false;
  bool hitFresh_ = false;  // hit_ was cast at the current position in this frame
  bool hitIsInterface_ = false;
  Ref<GameObject> hit_;
  std::vector<Ref<GameObject>> hovered_;  // the chain that got enter, outermost first
  std::array<ButtonState, 3> buttons_{};
  bool primaryPressed_ = false;
  bool primaryReleased_ = false;
  std::vector<SDL_Keycode> keysThisFrame_;
  Ref<Component> entryOwner_;
  ITextEntry* entry_ = nullptr;  // valid while entryOwner_ lives
};

}  // namespace engine
