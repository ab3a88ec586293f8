/*
 * Shows the rest site's heal and applies it in the same call. bindChildren() has to run first: it
 * checks for the bar that Show() then uses without a test. The button, Back and the press with
 * nothing focused all end in closeRestSite().
 */
#include "screens/rest/add_hp_view.h"

#include <algorithm>
#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "run/modules_extension.h"
#include "run/top_info_module.h"
#include "screens/battle/view_from_template.h"
#include "screens/rest/rest_keys.h"
#include "screens/role_body_on_canvas.h"
#include "uikit/tween_bar.h"

namespace modules::rest {

namespace {
constexpr const char* kHeroLook = "currentRole";

void closeRestSite() { kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute(); }
}  // namespace

void AddHpView::bindChildren() {
  engine::GameObject& view = gameObject();
  auto* button = battle::requiredChild(view, Child("btn_confirm")).GetComponent<engine::Button>();
  if (!button) throw std::runtime_error("AddHpView '" + view.name + "' has no button at 'btn_confirm'");
  button->onClick.AddListener(closeRestSite);
  if (!battle::requiredChild(view, Child("hp")).GetComponent<TweenBar>())
    throw std::runtime_error("AddHpView '" + view.name + "' has no TweenBar at 'hp'");
  // The heal is done once the view shows: backing out is going on.
  scopeOf(view).on(engine::InputAction::Back, *this, [] {
    closeRestSite();
    return true;
  });
  pressWithNothingFocused(view, *this, closeRestSite);
}

void AddHpView::Show(const kestrel::basic::Args&) {
  engine::GameObject& view = gameObject();
  view.SetActive(true);
  showRoleBodyOnCanvas(battle::requiredChild(view, Child("avatar")), kHeroLook, "the rest site's hero");
  const topinfo::TopInfoModel& run = *r3::shared::ModulesExtension::getUserData();
  RestLogic& site = *module()->logic;
  // Capped at the maximum: with 70 of 80 HP and a heal of 24 the bar runs to 80 and the text reads
  // +10.
  const int healed = std::min(run.hpMax, run.hp + site.getAddHP());
  battle::requiredChild(view, Child("hp")).GetComponent<TweenBar>()->setDataTween(run.hp, run.hpMax, healed, kBarTime);
  // If the HP were already above the maximum the difference would be negative; the text shows +0
  // then.
  if (auto* amount = battle::requiredChild(view, Child("txtHeal")).GetComponent<engine::Text>())
    amount->text = "+" + std::to_string(std::max(0, healed - run.hp));
  // Comes last because run refers to the run's data and is no copy, so the old HP has to be read
  // before the heal. Each call of Show() heals again.
  site.addHP();
}

}  // namespace modules::rest
