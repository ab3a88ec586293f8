/*
 * Checks how keys become actions and where those actions end up. The first two tests ask the
 * default key bindings directly. The rest inject keys into the headless stage of UiTest, run a
 * frame for each, and read back the focus, the recorded clicks or the handler calls. An action
 * goes to the topmost ActionScope: its handlers are asked first, and what they decline moves the
 * scope's focus.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/action_scope.h"
#include "platform/input/focusable.h"
#include "platform/input/key_bindings.h"
#include "platform/input/pointer_handlers.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/focus_ring.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

using engine::ActionScope;
using engine::InputAction;

// An empty action in the table stands for a key that must ask for nothing. Shift turns Tab into
// another action but leaves 1 without any, so modifiers count in the match, while Num Lock does
// not.
TEST(KeyBindingsTest, EveryKeyOfTheDefaultsAsksForItsAction) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    std::optional<InputAction> action;
  };
  const std::vector<Case> cases{
      {SDLK_RETURN, KMOD_NONE, InputAction::Confirm},
      {SDLK_KP_ENTER, KMOD_NONE, InputAction::Confirm},
      {SDLK_SPACE, KMOD_NONE, InputAction::Confirm},
      {SDLK_ESCAPE, KMOD_NONE, InputAction::Back},
      {SDLK_TAB, KMOD_NONE, InputAction::FocusNext},
      {SDLK_TAB, KMOD_LSHIFT, InputAction::FocusPrevious},
      {SDLK_TAB, KMOD_RSHIFT, InputAction::FocusPrevious},
      {SDLK_LEFT, KMOD_NONE, InputAction::FocusLeft},
      {SDLK_RIGHT, KMOD_NONE, InputAction::FocusRight},
      {SDLK_UP, KMOD_NONE, InputAction::FocusUp},
      {SDLK_DOWN, KMOD_NONE, InputAction::FocusDown},
      {SDLK_e, KMOD_NONE, InputAction::EndTurn},
      {SDLK_e, KMOD_NUM, InputAction::EndTurn},  // Num Lock is no chord
      {SDLK_d, KMOD_NONE, InputAction::OpenDrawPile},
      {SDLK_s, KMOD_NONE, InputAction::OpenDiscardPile},
      {SDLK_x, KMOD_NONE, InputAction::OpenConsumedPile},
      {SDLK_p, KMOD_NONE, InputAction::Pause},
      {SDLK_1, KMOD_NONE, InputAction::PlayHandCard1},
      {SDLK_9, KMOD_NONE, engine::playHandCardAction(8)},
      {SDLK_0, KMOD_NONE, engine::playHandCardAction(9)},
      {SDLK_KP_1, KMOD_NONE, InputAction::PlayHandCard1},
      {SDLK_KP_0, KMOD_NONE, engine::playHandCardAction(9)},
      {SDLK_q, KMOD_NONE, std::nullopt},
      {SDLK_1, KMOD_LSHIFT, std::nullopt},
  };
  const engine::KeyBindings bindings = engine::KeyBindings::defaults();
  for (const Case& c : cases) {
    const auto got = bindings.actionFor(c.key, c.modifiers);
    EXPECT_EQ(got, c.action) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers << " asks for "
                             << (got ? engine::actionName(*got) : "nothing");
  }
}

// Card indexes count from 0, keys and action names from 1: index 0 is key 1 and PlayHandCard1,
// index 9 is key 0 and PlayHandCard10. Keypad digits ask for the same actions, yet keyName has to
// give the plain digit.
TEST(KeyBindingsTest, HandCardsAreNumberedOneToNineAndZeroAndNamedByTheirFirstKey) {
  const engine::KeyBindings bindings = engine::KeyBindings::defaults();
  for (int i = 0; i < engine::kHandCardActions; ++i) {
    const auto action = engine::playHandCardAction(i);
    ASSERT_TRUE(action);
    EXPECT_EQ(engine::handCardIndex(*action), i);
    EXPECT_EQ(bindings.keyName(*action), i < 9 ? std::to_string(i + 1) : "0");
  }
  // One past the last index, one below the first, and an action that is no hand card must all come
  // back empty instead of being clamped.
  EXPECT_FALSE(engine::playHandCardAction(engine::kHandCardActions));
  EXPECT_FALSE(engine::playHandCardAction(-1));
  EXPECT_FALSE(engine::handCardIndex(InputAction::Pause));
  EXPECT_EQ(engine::actionName(*engine::playHandCardAction(9)), "PlayHandCard10");
  EXPECT_EQ(bindings.keyName(InputAction::FocusPrevious), "Shift+Tab");
}

// A screen of buttons laid out as
//   [a] [b] [c]
//   [d]      (off: disabled)
// with a scope on the screen's root.
struct FocusTest : UiTest {
  // Members are built in this order, after the canvas of UiTest. The buttons' order is the tree
  // order that Tab follows, and `off` stands between c and d so that a walk either way has to step
  // over it.
  GameObject* screen = rect("screen", canvas, {0, 0}, {1920, 1080}, false);
  ActionScope* scope = screen->AddComponent<ActionScope>();
  std::vector<std::string> clicked;
  engine::Button* a = button("a", {-400, 200});
  engine::Button* b = button("b", {0, 200});
  engine::Button* c = button("c", {400, 200});
  engine::Button* off = button("off", {0, -100});
  engine::Button* d = button("d", {-400, -100});

  FocusTest() {
    off->interactable = false;
    app.runFrame();
  }

  // The name is copied into the listener, since the parameter ends with this call while clicks
  // come later. Without a parent the button goes on the screen and so under its scope.
  engine::Button* button(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
    GameObject* go = rect(name, parent ? parent : screen, at, {200, 80});
    auto* made = go->AddComponent<engine::Button>();
    made->onClick.AddListener([this, name] { clicked.push_back(name); });
    return made;
  }
  void key(SDL_Keycode k, Uint16 modifiers = KMOD_NONE) {
    events.injectKey(k, modifiers);
    app.runFrame();
  }
  // Asks the topmost scope, not the fixture's own, so with a dialog open this is the dialog's
  // focus. No scope and no focus both read as "nothing".
  std::string focusedName() const {
    const GameObject* go = ActionScope::topmost() ? ActionScope::topmost()->focused() : nullptr;
    return go ? go->name : "nothing";
  }
};

TEST_F(FocusTest, TabWalksTheWidgetsInTreeOrderRoundTheEndsAndSkipsDisabledOnes) {
  EXPECT_EQ(focusedName(), "nothing");
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    key(SDLK_TAB);
    seen.push_back(focusedName());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "a"}));
  // From a this wraps back to d; the next one goes from d to c across the disabled button, so
  // skipping is checked backwards too.
  key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focusedName(), "d");
  key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focusedName(), "c");
}

TEST_F(FocusTest, ArrowsGoToTheNearestWidgetThatWay) {
  key(SDLK_RIGHT);  // from nothing: the first
  EXPECT_EQ(focusedName(), "a");
  key(SDLK_RIGHT);
  EXPECT_EQ(focusedName(), "b");
  key(SDLK_RIGHT);
  EXPECT_EQ(focusedName(), "c");
  key(SDLK_RIGHT);  // nothing further right: it stays
  EXPECT_EQ(focusedName(), "c");
  // d lies 300 below c and 800 to its left, so a widget far off the straight line still counts as
  // being that way.
  key(SDLK_DOWN);  // d is the only one below; the disabled one straight below is passed over
  EXPECT_EQ(focusedName(), "d");
  key(SDLK_UP);
  EXPECT_EQ(focusedName(), "a");
}

TEST_F(FocusTest, ConfirmPressesTheFocusedWidgetAndNothingWithoutAFocus) {
  key(SDLK_RETURN);
  EXPECT_TRUE(clicked.empty());
  key(SDLK_TAB);
  key(SDLK_TAB);
  key(SDLK_RETURN);
  key(SDLK_SPACE);
  EXPECT_EQ(clicked, (std::vector<std::string>{"b", "b"}));
  // A widget that turns unusable loses the focus: confirming it then presses nothing.
  b->interactable = false;
  // Read with no frame in between: the scope has to notice the change when it is asked, not in the
  // next frame.
  EXPECT_EQ(focusedName(), "nothing");
  key(SDLK_RETURN);
  EXPECT_EQ(clicked.size(), 2u);
}

// Presses that reach a marked object, as the hand's card nodes take them.
class PressNote : public engine::Cloneable<PressNote>, public engine::IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData& data) override {
    EXPECT_EQ(data.button, engine::PointerButton::Left);
    ++downs;
  }
};

TEST_F(FocusTest, AMarkedObjectTakesTheFocusAndConfirmPressesIt) {
  GameObject* card = rect("card", screen, {0, -400}, {160, 220});
  // The card has no Button, so this mark is what lets the scope focus it; Confirm then reaches it
  // as a left pointer press.
  card->AddComponent<engine::Focusable>();
  auto* note = card->AddComponent<PressNote>();
  app.runFrame();
  key(SDLK_TAB, KMOD_LSHIFT);  // last in tree order
  ASSERT_EQ(focusedName(), "card");
  key(SDLK_KP_ENTER);
  EXPECT_EQ(note->downs, 1);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusTest, ADialogOverTheScreenTakesEveryActionUntilItCloses) {
  int screenBacks = 0, screenTurns = 0, dialogBacks = 0;
  auto* owner = screen->AddComponent<Box>();
  // The comma counts the call and then returns true, which marks the action as taken.
  scope->on(InputAction::Back, *owner, [&] { return ++screenBacks, true; });
  scope->on(InputAction::EndTurn, *owner, [&] { return ++screenTurns, true; });
  key(SDLK_TAB);
  ASSERT_EQ(focusedName(), "a");

  GameObject* dialog = rect("dialog", canvas, {0, 0}, {600, 400}, false);
  // Switched off while it is put together, so that its scope, button and Back handler are all in
  // place when SetActive(true) opens it.
  dialog->SetActive(false);
  auto* dialogScope = dialog->AddComponent<ActionScope>();
  button("ok", {0, -100}, dialog);
  dialogScope->on(InputAction::Back, *dialogScope, [&] { return ++dialogBacks, true; });
  dialog->SetActive(true);
  app.runFrame();
  EXPECT_EQ(ActionScope::topmost(), dialogScope);

  key(SDLK_ESCAPE);
  key(SDLK_e);       // the dialog has no use for it; the screen below does not get it either
  key(SDLK_TAB);     // the dialog's own focus, which starts empty
  key(SDLK_RETURN);
  EXPECT_EQ(dialogBacks, 1);
  EXPECT_EQ(screenBacks, 0);
  EXPECT_EQ(screenTurns, 0);
  EXPECT_EQ(focusedName(), "ok");
  EXPECT_EQ(clicked, (std::vector<std::string>{"ok"}));

  dialog->SetActive(false);
  key(SDLK_ESCAPE);
  key(SDLK_e);
  EXPECT_EQ(screenBacks, 1);
  EXPECT_EQ(screenTurns, 1);
  EXPECT_EQ(focusedName(), "a");  // the screen kept its focus
}

TEST_F(FocusTest, TheNewestHandlerGoesFirstAndOneThatDeclinesLeavesTheActionToTheRest) {
  std::vector<std::string> calls;
  auto* older = screen->AddComponent<Box>();
  GameObject* aiming = rect("aiming", screen, {0, 0}, {10, 10}, false);
  auto* newer = aiming->AddComponent<Box>();
  bool aimingNow = true;
  // Returning false declines the action. The other handler's answer is read from a flag captured
  // by reference, so clearing that flag later turns it from taking the action to declining it.
  scope->on(InputAction::FocusRight, *older, [&] { return calls.push_back("older"), false; });
  scope->on(InputAction::FocusRight, *newer, [&] { return calls.push_back("newer"), aimingNow; });

  key(SDLK_RIGHT);
  EXPECT_EQ(calls, (std::vector<std::string>{"newer"}));
  EXPECT_EQ(focusedName(), "nothing");  // taken by the handler: the focus stays

  aimingNow = false;
  calls.clear();
  key(SDLK_RIGHT);
  EXPECT_EQ(calls, (std::vector<std::string>{"newer", "older"}));
  EXPECT_EQ(focusedName(), "a");  // declined by both: the scope moves its focus

  // An inactive owner's handler is passed over; a destroyed one's is gone.
  calls.clear();
  aiming->SetActive(false);
  key(SDLK_RIGHT);
  EXPECT_EQ(calls, (std::vector<std::string>{"older"}));
  engine::Destroy(aiming);
  // The frame completes the destruction; the pointer is dangling from then on, hence the reset to
  // null.
  app.runFrame();
  calls.clear();
  aiming = nullptr;
  key(SDLK_RIGHT);
  EXPECT_EQ(calls, (std::vector<std::string>{"older"}));
}

TEST_F(FocusTest, TheRingGoesRoundTheFocusedWidgetAndOnlyWhileItHasTheFocus) {
  engine::FocusRing::install();
  EXPECT_FALSE(engine::FocusRing::framedRect());
  key(SDLK_TAB);
  key(SDLK_TAB);
  const auto framed = engine::FocusRing::framedRect();
  ASSERT_TRUE(framed);
  // b: 200 x 80 interface units centred at (0, 200), 0.01 world units each.
  EXPECT_NEAR(framed->x, -1.0f, 1e-4f);
  EXPECT_NEAR(framed->y, 1.6f, 1e-4f);
  EXPECT_NEAR(framed->width, 2.0f, 1e-4f);
  EXPECT_NEAR(framed->height, 0.8f, 1e-4f);
  // No frame runs between hiding the button and the check, so framedRect must answer from the
  // current state, not from the last frame drawn.
  b->gameObject().SetActive(false);
  EXPECT_FALSE(engine::FocusRing::framedRect());
  EXPECT_EQ(&engine::FocusRing::install(), &engine::FocusRing::install());  // one ring per stage
}

}  // namespace
}  // namespace uitest
