/*
 * Runs one tip from text to removal: showTip fills it in and starts run, which waits, calls
 * fadeStep once a frame and finally destroys the object. The tip can vanish during any wait, so
 * run tests its reference before touching it again.
 */
#include "screens/flash_tip_view.h"

#include <algorithm>
#include <stdexcept>

#include "platform/time.h"
#include "platform/ui/canvas.h"

namespace modules::tipmanager {

void FlashTipView::showTip(const std::string& text, float showTime) {
  engine::Text* info = getUIText("txt_info");
  if (!info) throw std::runtime_error("flash tip '" + gameObject().name + "' has no text 'txt_info'");
  info->text = text;
  gameObject().SetActive(true);
  StartCoroutine(run(this, showTime));
}

void FlashTipView::fadeStep(engine::Vector3 start, float elapsed) {
  const float t = std::min(elapsed / fadeOutTime, 1.0f);
  transform().setLocalPosition(start + engine::Vector3{0, moveUpCurve.evaluate(t), 0});
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1 - t;
}

engine::Routine FlashTipView::run(engine::Ref<FlashTipView> self, float showTime) {
  co_await engine::WaitForSeconds{showTime};
  if (!self) co_return;
  const engine::Vector3 start = self->transform().localPosition();
  for (double elapsed = 0; elapsed < fadeOutTime; elapsed += engine::Time::deltaTime()) {
    self->fadeStep(start, static_cast<float>(elapsed));
    co_await engine::NextFrame{};
    if (!self) co_return;
  }
  // The loop stops before a step at the full 0.5 seconds, so this one brings t to exactly 1, with
  // the whole rise and alpha 0.
  self->fadeStep(start, fadeOutTime);
  co_await engine::WaitForSeconds{kLingerTime};
  if (self) engine::Destroy(&self->gameObject());
}

}  // namespace modules::tipmanager
