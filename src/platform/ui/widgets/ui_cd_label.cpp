/*
 * Runs a countdown: startCD takes a charge and shows the first number, Update subtracts game time
 * while isRun holds, and stop gives the charge back when the time runs out.
 */
#include "platform/ui/widgets/ui_cd_label.h"

#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/time.h"

namespace engine {

// isRun, shownSeconds_ and the callbacks are left out, so a copy made mid-countdown does not run.
UICdLabel::UICdLabel(const UICdLabel& other)
    : Cloneable(other),
      lab(other.lab),
      seconds(other.seconds),
      hideLabWendEnd(other.hideLabWendEnd),
      charges(other.charges) {}

void UICdLabel::Awake() {
  if (!lab) lab = GetComponent<Text>();
}

void UICdLabel::showLabel(bool shown) {
  if (lab) lab->gameObject().SetActive(shown);
}

void UICdLabel::startCD(float duration, bool needMinus) {
  charges.take(needMinus);
  if (hideLabWendEnd && charges.single()) showLabel(true);
  seconds = duration;
  // Rounded up, so 2.3 seconds left shows 3.
  shownSeconds_ = static_cast<int>(std::ceil(seconds));
  if (lab) lab->text = std::to_string(shownSeconds_);
  if (OnCdLabelStart) OnCdLabelStart();
  isRun = true;
}

void UICdLabel::Update() {
  if (!isRun) return;
  Time::requestFrame();
  seconds -= static_cast<float>(Time::deltaTime());
  if (seconds <= 0) return stop();
  const int whole = static_cast<int>(std::ceil(seconds));
  // The text is rewritten only when the whole second changes.
  if (whole != shownSeconds_ && whole != 0) {
    shownSeconds_ = whole;
    if (lab) lab->text = std::to_string(whole);
  }
}

void UICdLabel::stop() {
  isRun = false;
  seconds = 0;
  if (lab) lab->text.clear();
  if (hideLabWendEnd) showLabel(false);
  charges.giveBack();
  // Called last, so a handler that calls startCD again is not undone by the clean-up above.
  if (OnCdLabelStop) OnCdLabelStop();
}

}  // namespace engine
