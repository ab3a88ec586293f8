#include "screens/alert_tip_view.h"

#include <stdexcept>
#include <string>

#include "platform/input/action_scope.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/ui_state.h"

namespace modules::tipmanager {

engine::Button& AlertTipView::button(std::string_view path) const {
  engine::Button* found = getUIButton(path);
  if (!found) throw std::runtime_error("alert '" + gameObject().name + "' has no button '" + std::string(path) + "'");
  return *found;
}

void AlertTipView::showTip(TipManagerEvent::AlertTip alertTip) {
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI_UP";
  for (const char* path : {"box/txt_name", "box/txt_info"})
    if (!getUIText(path)) throw std::runtime_error("alert '" + gameObject().name + "' has no text '" + path + "'");
  getUIText("box/txt_name")->text = alertTip.title;
  getUIText("box/txt_info")->text = alertTip.info;
  const bool titleOnly = alertTip.info.empty();
  alertTip_ = std::move(alertTip);
  button("btn_ok").onClick.AddListener([self = engine::Ref<AlertTipView>(this)] {
    if (self) self->answer(true);
  });
  button("btn_cancel").onClick.AddListener([self = engine::Ref<AlertTipView>(this)] {
    if (self) self->answer(false);
  });
  // Each box is a scope of its own, enabled as it opens: the newest box takes the keys.
  auto* scope = GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  scope->on(engine::InputAction::Back, *this, [this] {
    answer(false);
    return true;
  });
  gameObject().SetActive(true);
  if (titleOnly)
    if (auto* state = GetComponent<engine::UIState>()) state->ChangeToState(kTitleOnlyState);
}

void AlertTipView::answer(bool yes) {
  // A second press in the frame before the copy goes must not answer twice.
  if (answered_) return;
  answered_ = true;
  // The box below takes the keys at once, not only when this one is gone at the end of the frame.
  if (auto* scope = GetComponent<engine::ActionScope>()) scope->setEnabled(false);
  engine::Destroy(&gameObject());
  if (alertTip_.callback) alertTip_.callback(yes);
}

}  // namespace modules::tipmanager
