/*
 * Keeps a fill level from 0 to 1 and mirrors it into a bar and a label. Start finds the parts by
 * path and wires the button, whose presses change the level and redraw; missing parts are skipped.
 */
#include "app/demo_screen.h"

#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/widgets/button.h"

namespace app {

void DemoScreen::Start() {
  if (auto* go = gameObject().Find("panel_lines/hp_bar/fill")) fill_ = go->GetComponent<engine::Image>();
  if (auto* go = gameObject().Find("panel_lines/hp_bar/txt_hp")) label_ = go->GetComponent<engine::Text>();
  if (auto* go = gameObject().Find("panel_lines/btn_begin"))
    if (auto* button = go->GetComponent<engine::Button>()) button->onClick.AddListener([this] { channelQi(); });
  showQi();
}

void DemoScreen::channelQi() {
  // Repeated float additions may stop just short of 1, so 0.999 already counts as full. From 0.65
  // the presses give 0.75, 0.85, 0.95, 1 and then 0.
  qi_ = qi_ >= 0.999f ? 0.0f : std::min(1.0f, qi_ + 0.1f);
  showQi();
}

void DemoScreen::showQi() {
  if (auto* fill = fill_.get()) fill->fillAmount = qi_;
  if (auto* label = label_.get()) label->text = "气血 " + std::to_string(std::lround(qi_ * 100)) + " / 100";
}

}  // namespace app
