/*
 * Input from the window or the inject calls lands in one queue, which `pollInput` drains, turning
 * its entries into hover, press, drag, scroll, key or text calls. Those paths share one cached ray
 * cast of the pointer, one hovered chain and one state per button. State is updated before the
 * pointer handlers are called, so a handler that reads it sees the new values. Handlers are found
 * by walking up from the hit object and reached through `deliver`.
 */
#include "platform/input/event_system.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "platform/app.h"
#include "platform/input/action_scope.h"
#include "platform/input/focus_navigation.h"
#include "platform/input/pointer_handlers.h"
#include "platform/input/pointer_raycast.h"

namespace engine {

namespace {
// `go` is `root` or lies under it.
bool within(const GameObject* go, const GameObject& root) {
  for (; go; go = go->parent())
    if (go == &root) return true;
  return false;
}

EventSystem* gCurrent = nullptr;

template <class Handler>
bool handles(const GameObject& go) {
  for (const auto& c : go.components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The first object from `go` up its parents with a live handler of this kind.
template <class Handler>
GameObject* handlerInChain(GameObject* go) {
  for (; go; go = go->parent())
    if (handles<Handler>(*go)) return go;
  return nullptr;
}

// Calls every live handler of this kind on the object. Handlers may add components or ask for
// destruction (which waits for the end of the frame), so the list is read by index and each
// component is held while it runs.
template <class Handler, class Call>
void deliver(GameObject* go, Call call) {
  if (!go || go->isDestroyed()) return;
  const auto keepObject = go->shared_from_this();
  // The count is fixed here, so components a handler adds are not called in this delivery; the
  // second bound in the loop covers a list that shrank.
  const std::size_t count = go->components().size();
  for (std::size_t i = 0; i < count && i < go->components().size(); ++i) {
    const std::shared_ptr<Component> c = go->components()[i];
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) call(*h);
  }
}

PointerButton buttonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (sdlButton == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Left;
}

}  // namespace

EventSystem::EventSystem(Stage& stage, ScreenToWorld screenToWorld)
    : stage_(stage), screenToWorld_(std::move(screenToWorld)) {
  if (gCurrent) throw std::logic_error("only one EventSystem may exist at a time");
  gCurrent = this;
}

EventSystem::~EventSystem() { gCurrent = nullptr; }

bool EventSystem::isRunning() { return gCurrent != nullptr; }

EventSystem& EventSystem::current() {
  if (!gCurrent) throw std::logic_error("no EventSystem is running");
  return *gCurrent;
}

void EventSystem::injectPointerMove(Vector2 screenPosition) { queue_.push_back({Input::Kind::Move, screenPosition}); }
void EventSystem::injectPointerDown(PointerButton button) { queue_.push_back({Input::Kind::Down, {}, button}); }
void EventSystem::injectPointerUp(PointerButton button) { queue_.push_back({Input::Kind::Up, {}, button}); }
void EventSystem::injectScroll(Vector2 delta) { queue_.push_back({Input::Kind::Scroll, delta}); }
void EventSystem::injectKey(SDL_Keycode key, Uint16 modifiers) {
  queue_.push_back({Input::Kind::Key, {}, PointerButton::Left, key, modifiers});
}

// Text travels in two queues: a marker here keeps its place among the other inputs, while the
// characters wait in `typed_`. Both must be pushed together, as `pollInput` takes one string per
// marker.
void EventSystem::injectText(std::string utf8) {
  queue_.push_back({Input::Kind::Text, {}, PointerButton::Left, SDLK_UNKNOWN, KMOD_NONE});
  typed_.push_back(std::move(utf8));
}

void EventSystem::beginTextEntry(Component& owner, ITextEntry& entry) {
  endTextEntry();
  entryOwner_ = &owner;
  entry_ = &entry;
  // The window system shows an input method's candidates only while text input is on.
  if (!App::current().headless()) SDL_StartTextInput();
}

void EventSystem::endTextEntry() {
  // Tests the raw pointer, not `textEntry()`, so text input is also switched off when the owner is
  // already gone.
  if (!entry_) return;
  entryOwner_ = {};
  entry_ = nullptr;
  if (!App::current().headless()) SDL_StopTextInput();
}

// `entry_` may dangle once its owner is destroyed, so the owner's reference decides.
ITextEntry* EventSystem::textEntry() const { return entryOwner_ ? entry_ : nullptr; }

bool EventSystem::keyPressedThisFrame(SDL_Keycode key) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

void EventSystem::readWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        App::current().quit();
        break;
      case SDL_MOUSEMOTION:
        injectPointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The move goes in first so that the press or release lands where the button event
        // happened, not at the last reported motion.
        injectPointerMove({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (e.type == SDL_MOUSEBUTTONDOWN)
          injectPointerDown(buttonOf(e.button.button));
        else
          injectPointerUp(buttonOf(e.button.button));
        break;
      case SDL_MOUSEWHEEL: {
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        injectScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        break;
      }
      case SDL_TEXTINPUT:
        injectText(e.text.text);
        break;
      case SDL_KEYDOWN:
        // A held Backspace repeats while editing; elsewhere a held key is one action.
        if (!e.key.repeat || textEntry()) injectKey(e.key.keysym.sym, e.key.keysym.mod);
        break;
      case SDL_WINDOWEVENT:
        // A pointer outside the window hovers nothing; pressed buttons stay pressed until released.
        if (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_ENTER) {
          pointerInWindow_ = e.window.event == SDL_WINDOWEVENT_ENTER;
          hitFresh_ = false;
          updateHover();
        }
        break;
      default:
        break;
    }
  }
}

// The null event leaves what arrived in SDL's queue for `readWindowEvents`. As for the rounding,
// 0.0004 seconds is 0.4 ms and waits 1 ms, where truncation would give 0 and no sleep at all.
void EventSystem::waitForInput(double seconds) {
  if (App::current().headless() || seconds <= 0) return;
  // Rounded up: waking a little early would only cost another short wait.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void EventSystem::pollInput() {
  primaryPressed_ = primaryReleased_ = false;
  keysThisFrame_.clear();
  scrollDelta_ = {};
  hitFresh_ = false;  // the scene may have changed since the last frame
  if (!App::current().headless()) readWindowEvents();
  // Handlers may inject more input while this frame's runs; that waits for the next frame.
  std::vector<Input> inputs;
  inputs.swap(queue_);
  std::deque<std::string> typed;
  typed.swap(typed_);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // Of several moves in a row only the last needs a ray cast; drags still get the whole way.
    const bool moveFollows = i + 1 < inputs.size() && inputs[i + 1].kind == Input::Kind::Move;
    // A skipped move leaves `position_` alone, so the last one's delta spans the whole run: from
    // (0,0) through (5,0) to (12,0) gives a single delta of (12,0).
    if (inputs[i].kind == Input::Kind::Move && moveFollows) continue;
    if (inputs[i].kind == Input::Kind::Text) {
      if (ITextEntry* entry = textEntry()) entry->enterText(typed.front());
      // Popped even when no entry took it, or later markers would get the wrong characters.
      typed.pop_front();
      continue;
    }
    apply(inputs[i]);
  }
  delta_ = {};
  updateHover();  // hover follows objects that moved or vanished under a resting pointer
}

void EventSystem::apply(const Input& input) {
  switch (input.kind) {
    case Input::Kind::Move:
      pointerInWindow_ = true;  // only a pointer inside reports moves; a headless one exists from its first
      delta_ = input.vector - position_;
      position_ = input.vector;
      hitFresh_ = false;
      updateHover();
      moveDrags();
      break;
    case Input::Kind::Down:
      press(input.button);
      break;
    case Input::Kind::Up:
      release(input.button);
      break;
    case Input::Kind::Scroll:
      scroll(input.vector);
      break;
    case Input::Kind::Key:
      pressKey(input);
      break;
    case Input::Kind::Text:
      break;  // taken with its characters in pollInput
  }
}

// Casts once and reuses the result until `hitFresh_` is cleared, so hover, press, release and
// scroll at one position share it. The object is held by reference: if it is destroyed meanwhile,
// this gives null without a new cast.
GameObject* EventSystem::currentHit() {
  if (!hitFresh_) {
    const PointerHit hit = pointerInWindow_ ? raycastPointer(stage_, screenToWorld_(position_)) : PointerHit{};
    hit_ = hit.object;
    hitIsInterface_ = hit.object && hit.interface;
    hitFresh_ = true;
  }
  return hit_.get();
}

// A snapshot: callers change the button's state before taking it when handlers should see the
// change, and take it first when they should not. Both world points use the present mapping, so
// `pressWorldPosition` can shift if the mapping changes during a press.
PointerEventData EventSystem::eventData(PointerButton button) const {
  const ButtonState& s = buttons_[static_cast<std::size_t>(button)];
  PointerEventData d;
  d.position = position_;
  d.worldPosition = screenToWorld_(position_);
  d.delta = delta_;
  d.pressPosition = s.pressPosition;
  d.pressWorldPosition = screenToWorld_(s.pressPosition);
  d.button = button;
  d.scrollDelta = scrollDelta_;
  d.dragging = s.dragging;
  d.hitObject = hit_;
  d.pointerPress = s.press;
  d.pointerDrag = s.drag;
  return d;
}

void EventSystem::updateHover() {
  // The new chain, outermost first; the part it shares with the old one keeps its hover.
  std::vector<GameObject*> chain;
  for (GameObject* go = currentHit(); go; go = go->parent()) chain.push_back(go);
  std::reverse(chain.begin(), chain.end());
  // With root, panel, A hovered and root, panel, B now under the pointer, `shared` ends at 2: A
  // gets the exit, B the enter, and the first two hear nothing.
  std::size_t shared = 0;
  while (shared < chain.size() && shared < hovered_.size() && hovered_[shared].get() == chain[shared]) ++shared;
  if (shared == chain.size() && shared == hovered_.size()) return;

  const PointerEventData data = eventData(PointerButton::Left);
  // The old tail is copied and `hovered_` rewritten before any handler runs. Exits then go
  // innermost first, enters outermost first.
  const std::vector<Ref<GameObject>> left(hovered_.begin() + static_cast<std::ptrdiff_t>(shared), hovered_.end());
  hovered_.resize(shared);
  for (std::size_t i = shared; i < chain.size(); ++i) hovered_.emplace_back(chain[i]);
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    deliver<IPointerExitHandler>(it->get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (std::size_t i = shared; i < hovered_.size(); ++i)
    deliver<IPointerEnterHandler>(hovered_[i].get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::moveDrags() {
  for (std::size_t b = 0; b < buttons_.size(); ++b) {
    const auto button = static_cast<PointerButton>(b);
    ButtonState& s = buttons_[b];
    if (!s.down || !s.drag) continue;
    if (!s.dragging) {
      // Exactly the threshold is not yet a drag: a pull of (6,8) measures 10 and waits, (6,9)
      // measures about 10.8 and begins.
      if ((position_ - s.pressPosition).length() <= kDragThreshold) continue;
      s.dragging = true;
      // A press held by another object than the drag ends here: it will not become a click.
      if (s.press && !(s.press == s.drag)) {
        const Ref<GameObject> pressed = s.press;
        // Cleared before the call, so the later release finds no press and sends neither a second
        // up nor a click.
        s.press = {};
        const PointerEventData up = eventData(button);
        deliver<IPointerUpHandler>(pressed.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
      }
      const PointerEventData begin = eventData(button);
      deliver<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    const PointerEventData data = eventData(button);
    deliver<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::press(PointerButton button) {
  GameObject* hit = currentHit();
  // A press on nothing counts as outside, since `within` is false for null.
  if (textEntry() && !within(hit, entryOwner_->gameObject())) endTextEntry();
  ButtonState& s = state(button);
  // Press and drag targets are looked up separately: a button inside a draggable list can take the
  // press while the list takes the drag. The assignment also drops whatever an unreleased earlier
  // press left behind.
  s = ButtonState{true, false, position_, {}, handlerInChain<IDragHandler>(hit)};
  if (button == PointerButton::Left) primaryPressed_ = true;
  if (GameObject* down = handlerInChain<IPointerDownHandler>(hit)) {
    s.press = down;
    const PointerEventData data = eventData(button);
    deliver<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    // With no down handler the press belongs to the click handler's object, so that `release` can
    // match it.
    s.press = handlerInChain<IPointerClickHandler>(hit);
  }
}

void EventSystem::release(PointerButton button) {
  ButtonState& s = state(button);
  if (!s.down) return;
  if (button == PointerButton::Left) primaryReleased_ = true;
  // Taken before the reset, so the up, click and end-drag handlers still see the press, the drag
  // and the dragging flag; the copy in `was` names their targets.
  const PointerEventData data = eventData(button);
  const ButtonState was = s;
  s = ButtonState{};
  deliver<IPointerUpHandler>(was.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The click goes out only if the release is over the same click handler that held the press. A
  // press taken by a child's own down handler gives its parent no click.
  GameObject* clickTarget = handlerInChain<IPointerClickHandler>(currentHit());
  if (!was.dragging && clickTarget && was.press.get() == clickTarget)
    deliver<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (was.dragging) deliver<IEndDragHandler>(was.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::pressKey(const Input& input) {
  // Recorded first, so `keyPressedThisFrame` also reports keys that the text entry takes.
  keysThisFrame_.push_back(input.key);
  if (ITextEntry* entry = textEntry(); entry && entry->editKey(input.key, input.modifiers)) return;
  if (const auto action = keyBindings.actionFor(input.key, input.modifiers)) ActionScope::perform(*action);
}

void EventSystem::pressWithoutPointer(GameObject& target) {
  // Screen positions stay the real pointer's; just the world points move to the target. `buttons_`
  // and the primary flags are not written here, so a held pointer button keeps its press.
  PointerEventData data = eventData(PointerButton::Left);
  data.worldPosition = data.pressWorldPosition = focusCentre(target);
  data.hitObject = &target;
  GameObject* down = handlerInChain<IPointerDownHandler>(&target);
  data.pointerPress = down;
  const Ref<GameObject> keep(&target);
  deliver<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  deliver<IPointerUpHandler>(down, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The down and up handlers may have ended the target or changed its tree, so the click handler
  // is looked up after them.
  if (keep)
    deliver<IPointerClickHandler>(handlerInChain<IPointerClickHandler>(keep.get()),
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::scroll(Vector2 delta) {
  scrollDelta_ = delta;
  if (GameObject* target = handlerInChain<IScrollHandler>(currentHit())) {
    const PointerEventData data = eventData(PointerButton::Left);
    deliver<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

}  // namespace engine
