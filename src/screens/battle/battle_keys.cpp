/*
 * Turns keyboard actions into presses on the battle screen's own cards and buttons. Awake binds
 * the actions to handlers on an action scope, and the handlers share one key aim: while it is
 * active, the focus, confirm and back actions steer it, and otherwise they fall to the focused
 * object, the choice mode or the finish-turn button. A handler returns true when it has dealt with
 * the action and false to leave it to the scope.
 */
#include "screens/battle/battle_keys.h"

#include "platform/input/action_scope.h"
#include "platform/input/event_system.h"
#include "screens/battle/hand_key_labels.h"

namespace modules::battle {

namespace {
using engine::InputAction;
}  // namespace

void BattleKeys::Awake() {
  // A screen built without a running game (a tool) has no keys to name.
  if (engine::EventSystem::isRunning()) keyNames_ = handKeyNames(engine::EventSystem::current().keyBindings);
  // A scope already on the object is reused, so that the handlers join it instead of a second one.
  auto* scope = GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  for (int i = 0; i < engine::kHandCardActions; ++i)
    scope->on(*engine::playHandCardAction(i), *this, [this, i] { return playCard(i); });
  scope->on(InputAction::FocusLeft, *this, [this] { return pickTarget(-1); });
  scope->on(InputAction::FocusPrevious, *this, [this] { return pickTarget(-1); });
  scope->on(InputAction::FocusRight, *this, [this] { return pickTarget(1); });
  scope->on(InputAction::FocusNext, *this, [this] { return pickTarget(1); });
  scope->on(InputAction::Confirm, *this, [this] { return confirm(); });
  scope->on(InputAction::Back, *this, [this] { return back(); });
  const std::pair<InputAction, Child> buttons[] = {{InputAction::EndTurn, Child("btn_finish_turn")},
                                                   {InputAction::OpenDrawPile, Child("btn_drawcard")},
                                                   {InputAction::OpenDiscardPile, Child("btn_discard")},
                                                   {InputAction::OpenConsumedPile, Child("btn_consumption")}};
  for (const auto& entry : buttons)
    scope->on(entry.first, *this, [this, button = entry.second] {
      press(button);
      return true;
    });
}

void BattleKeys::Update() {
  // The aim is kept up before the labels are drawn, and this runs even when no hand is found.
  aim_.keep();
  if (const BattleCardView* cards = hand()) showHandKeyLabels(*cards, keyNames_);
}

BattleCardView* BattleKeys::hand() const {
  engine::GameObject* go = Child("MyCards").findIn(gameObject());
  return go ? go->GetComponent<BattleCardView>() : nullptr;
}

void BattleKeys::press(Child button) {
  if (aim_.active()) aim_.cancel();
  if (engine::GameObject* go = button.findIn(gameObject()); go && go->activeInHierarchy())
    engine::EventSystem::current().pressWithoutPointer(*go);
}

bool BattleKeys::playCard(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (aim_.active()) {
    // The same card's key confirms, while another card's key drops the aim and goes on to press
    // that card: with index 1 aimed, the key for index 2 cancels and then presses card 2.
    if (aim_.card() == at) {
      aim_.confirm();
      return true;
    }
    aim_.cancel();
  }
  BattleCardView* cards = hand();
  // A key beyond the end of the hand still counts as handled; with four cards, index 4 presses
  // nothing.
  if (!cards || at >= cards->cardCount()) return true;
  cards->pressCard(at);
  // Whether the card needs a target is read from the screen, not from the card: the press opens
  // the arrow if it wants one. The arrow must therefore be looked up after pressCard.
  engine::GameObject* arrow = Child("topLayer/cardTargetArrow").findIn(gameObject());
  auto* aiming = arrow && arrow->activeInHierarchy() ? arrow->GetComponent<CardTargetArrow>() : nullptr;
  if (aiming && !cards->selectMode) aim_.begin(*aiming, at);
  return true;
}

bool BattleKeys::pickTarget(int by) {
  // Without an aim the action is left to the scope, so the same keys can still move the focus.
  if (!aim_.active()) return false;
  aim_.step(by);
  return true;
}

bool BattleKeys::confirm() {
  if (aim_.active()) {
    aim_.confirm();
    return true;
  }
  BattleCardView* cards = hand();
  const engine::ActionScope* scope = GetComponent<engine::ActionScope>();
  // Focus is tested before the choice mode and the finish-turn button, so Enter on a focused
  // object never ends the turn.
  if (const engine::GameObject* focused = scope ? scope->focused() : nullptr) {
    // A focused card of the row plays as its key would, so that it can be aimed; the scope presses
    // anything else.
    for (std::size_t i = 0; cards && i < cards->cardCount(); ++i)
      if (const CardUI* face = cards->cardFace(i); face && &face->gameObject() == focused)
        return playCard(static_cast<int>(i));
    return false;
  }
  if (cards && cards->selectMode) {
    cards->confirmChoice();
    return true;
  }
  press("btn_finish_turn");
  return true;
}

bool BattleKeys::back() {
  if (!aim_.active()) return false;
  aim_.cancel();
  return true;
}

}  // namespace modules::battle
