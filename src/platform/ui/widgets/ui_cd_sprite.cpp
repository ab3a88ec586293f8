/*
 * Runs a cooldown and draws it as an image fill. startCD takes a charge, switches the two helper
 * objects and sets the clock; Update counts it down each frame and hands over to stop once no time
 * is left.
 */
#include "platform/ui/widgets/ui_cd_sprite.h"

#include "platform/time.h"

namespace engine {

// isRun and both callbacks are left out, so a copy made in mid-countdown keeps its times but
// stands still until startCD.
UICdSprite::UICdSprite(const UICdSprite& other)
    : Cloneable(other),
      sprite(other.sprite),
      seconds(other.seconds),
      total(other.total),
      charges(other.charges),
      showInCding(other.showInCding),
      hideInCding(other.hideInCding),
      fillRevers(other.fillRevers),
      disableOnStop(other.disableOnStop) {}

void UICdSprite::remapReferences(const CloneMap& copies) {
  copies.remap(sprite);
  copies.remap(showInCding);
  copies.remap(hideInCding);
}

void UICdSprite::Awake() {
  if (!sprite) sprite = GetComponent<Image>();
}

void UICdSprite::setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void UICdSprite::startCD(float duration, float totalSeconds, bool needMinus) {
  gameObject().SetActive(true);
  charges.take(needMinus);
  // With several charges the cover appears only when the last one is spent.
  if (charges.single() || charges.leftCount == 0) setShown(showInCding, true);
  setShown(hideInCding, false);
  seconds = duration;
  total = totalSeconds;
  isRun = true;
  if (OnCdStart) OnCdStart();
}

void UICdSprite::Update() {
  if (!isRun) return;
  Time::requestFrame();
  seconds -= static_cast<float>(Time::deltaTime());
  if (seconds <= 0) return stop();
  // With 3 of 12 seconds left the fill is 0.25, or 0.75 with fillRevers; a total of zero gives 0.
  const float share = total > 0 ? seconds / total : 0;
  if (sprite) sprite->fillAmount = fillRevers ? 1 - share : share;
}

void UICdSprite::stop() {
  isRun = false;
  seconds = 0;
  if (sprite) sprite->fillAmount = 0;
  setShown(showInCding, false);
  setShown(hideInCding, true);
  charges.giveBack();
  if (OnCdStop) OnCdStop();
  if (disableOnStop || charges.leftCount >= charges.maxCount) gameObject().SetActive(false);
}

}  // namespace engine
