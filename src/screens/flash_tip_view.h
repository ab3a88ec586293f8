#pragma once
// A short text in the middle of the screen that stays a while, then rises and fades. Every flash
// tip is a copy of the template's view running on its own clock, so tips in a row never share one.
#include <string>

#include "frame/ui/ui_component.h"
#include "platform/anim/animation_curve.h"
#include "platform/routine.h"

namespace modules::tipmanager {

class FlashTipView : public engine::Cloneable<FlashTipView, kestrel::ui::basic::UIComponent> {
 public:
  static constexpr float fadeOutTime = 0.5f;
  // How long a faded tip waits before its copy goes.
  static constexpr float kLingerTime = 1;
  // Upward offset by normalised fade time; set in the template.
  engine::AnimationCurve moveUpCurve;

  // Shows `text` on this copy and runs it: showTime seconds still, the fade, then the copy destroys itself.
  void showTip(const std::string& text, float showTime);

 private:
  static engine::Routine run(engine::Ref<FlashTipView> self, float showTime);
  // One frame of the fade at `elapsed` seconds into it.
  void fadeStep(engine::Vector3 start, float elapsed);
};

}  // namespace modules::tipmanager
