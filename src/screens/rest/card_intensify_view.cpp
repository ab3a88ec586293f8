/*
 * Runs the upgrade in stages told apart by which child is active: the deck dialog, then
 * EffectView, then FinishView. onCardChosen() stores the choice, temper() starts a countdown,
 * Update() runs it down and showFinished() swaps the views; the deck's card is changed only in
 * finish(). effectLeft_ is both timer and state, with a negative value meaning that no effect is
 * playing. bindChildren() must run before open(), as it adds the card faces the later steps use
 * unchecked.
 */
#include "screens/rest/card_intensify_view.h"

#include <stdexcept>
#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/input/action_scope.h"
#include "platform/time.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_ui.h"
#include "screens/rest/rest_keys.h"

namespace modules::rest {

namespace {


}  // namespace

engine::GameObject& CardIntensifyView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

battle::MyCardSelComponent& CardIntensifyView::myCardSelView() const {
  auto* dialog = child("myCardSelView").GetComponent<battle::MyCardSelComponent>();
  if (!dialog) throw std::runtime_error("CardIntensifyView '" + gameObject().name + "' has no MyCardSelComponent");
  return *dialog;
}

void CardIntensifyView::bindChildren() {
  const engine::Ref<CardIntensifyView> self(this);
  battle::MyCardSelComponent& dialog = myCardSelView();
  dialog.State(battle::MyCardSelComponent::kUpgradePick);
  dialog.hideWithoutNextID = true;
  dialog.onSelConfirm = [self](const CardBaseVo& current, const CardBaseVo& next) {
    if (self) self->onCardChosen(current, next);
  };
  // Leaving the deck dialog leaves the upgrade; the rest site's choice shows again.
  dialog.OnDisableAction = [self] {
    // The test keeps the view up if the dialog is disabled while a chosen card is being tempered
    // or shown finished.
    if (self && !self->upgrading()) self->Hide();
  };
  const std::pair<Child, void (CardIntensifyView::*)()> buttons[] = {
      {Child("EffectView/btn_confirm"), &CardIntensifyView::temper},
      {Child("FinishView/btn_confirm"), &CardIntensifyView::finish}};
  for (const auto& [path, press] : buttons) {
    auto* button = child(path).GetComponent<engine::Button>();
    if (!button)
      throw std::runtime_error("CardIntensifyView '" + gameObject().name + "' has no button at '" +
                               std::string(path.path()) + "'");
    // The init-capture copies the member pointer, because a structured binding cannot be captured
    // by its plain name before C++20.
    button->onClick.AddListener([self, press = press] {
      if (self) (self.get()->*press)();
    });
  }
  for (Child face : {Child("EffectView/card"), Child("FinishView/card")})
    if (!child(face).GetComponent<battle::CardUI>()) child(face).AddComponent<battle::CardUI>();
  // Before the effect starts, Esc or the backdrop goes back to the list; once it plays, only on.
  auto* dismiss = child("EffectView").GetComponent<battle::DialogDismiss>();
  if (!dismiss) dismiss = child("EffectView").AddComponent<battle::DialogDismiss>();
  dismiss->onDismiss = [self] {
    if (self) self->backToDeck();
  };
  // The finished card only goes on: Esc as well as Enter.
  scopeOf(child("FinishView")).on(engine::InputAction::Back, *this, [self] {
    if (self) self->finish();
    return true;
  });
  pressWithNothingFocused(child("EffectView"), *this, [self] {
    if (self) self->temper();
  });
  pressWithNothingFocused(child("FinishView"), *this, [self] {
    if (self) self->finish();
  });
}

void CardIntensifyView::open(bool mustUpgrade) {
  gameObject().SetActive(true);
  // Both stages go off before the dialog shows, so a reopened view starts at the list and
  // upgrading() is false.
  for (Child part : {Child("EffectView"), Child("FinishView"), Child("EffectView/eff_ui_strengCard")})
    child(part).SetActive(false);
  child("EffectView/btn_confirm").SetActive(true);
  battle::MyCardSelComponent& dialog = myCardSelView();
  dialog.canClose = !mustUpgrade;
  dialog.show();
}

bool CardIntensifyView::upgrading() const {
  // Uses findIn() and not child(), so a missing part counts as not shown and does not throw.
  for (Child part : {Child("EffectView"), Child("FinishView")})
    if (const engine::GameObject* shown = part.findIn(gameObject()); shown && shown->activeSelf()) return true;
  return false;
}

void CardIntensifyView::onCardChosen(const CardBaseVo& current, const CardBaseVo& next) {
  levelUpCardID = current.ID;
  // Keeps the address and no copy, so the record must stay alive until showFinished() has drawn
  // it.
  nextCardVo = &next;
  child("EffectView/card").GetComponent<battle::CardUI>()->updateData(&current);
  child("EffectView/eff_ui_strengCard").SetActive(false);
  // An earlier temper() may have hidden the button, so it is brought back for this choice.
  child("EffectView/btn_confirm").SetActive(true);
  child("EffectView").SetActive(true);
}

void CardIntensifyView::backToDeck() {
  if (!tempering()) child("EffectView").SetActive(false);
}

void CardIntensifyView::temper() {
  // A second press would start the countdown over, and without a chosen card there would be
  // nothing to show at its end.
  if (tempering() || !nextCardVo) return;
  child("EffectView/eff_ui_strengCard").SetActive(true);
  child("EffectView/btn_confirm").SetActive(false);
  effectLeft_ = kEffectTime;
}

// Counted per frame on game time, so the speed setting scales it and nothing waits on a routine.
void CardIntensifyView::Update() {
  if (!tempering()) return;
  // The countdown moves only when Update() runs, so another frame is requested while it lasts.
  engine::Time::requestFrame();
  effectLeft_ -= engine::Time::deltaTime();
  // The tolerance absorbs rounding: 120 frames of 1/60 s may leave a tiny remainder of the 2 s,
  // which would otherwise cost one more frame.
  if (effectLeft_ <= 1e-9) showFinished();
}

void CardIntensifyView::showFinished() {
  // Reset to a negative value because tempering() holds from 0 upwards; a remainder of exactly 0
  // would still count as playing.
  effectLeft_ = -1;
  child("FinishView/card").GetComponent<battle::CardUI>()->updateData(nextCardVo);
  // Shown before EffectView goes off, so upgrading() stays true throughout the swap.
  child("FinishView").SetActive(true);
  child("EffectView").SetActive(false);  // its title would show through
}

void CardIntensifyView::finish() {
  // Ignores a press that arrives while the finished card is not shown, so the deck's card cannot
  // be upgraded before the effect is over.
  if (!child("FinishView").activeSelf()) return;
  module()->logic->levelUpCard(levelUpCardID);
  kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute();
}

}  // namespace modules::rest
