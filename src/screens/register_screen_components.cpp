#include "screens/register_screen_components.h"

#include "platform/scene/component_registry.h"
#include "screens/alert_tip_view.h"
#include "screens/battle/battle_keys.h"
#include "screens/battle/buff_icon_item.h"
#include "screens/battle/register_battle_dialogs.h"
#include "screens/card_skill_tip_item.h"
#include "screens/comm_tip_item.h"
#include "screens/event/register_event_components.h"
#include "screens/flash_tip_view.h"
#include "screens/loot/register_loot_components.h"
#include "screens/menus/register_menu_components.h"
#include "screens/topbar/register_topbar_components.h"
#include "screens/shop/reward_screens.h"
#include "uikit/curve_json.h"

namespace modules {

void registerScreenComponents() {
  using engine::FieldReader;
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<tipmanager::CommTipItem>("CommTipItem", [](tipmanager::CommTipItem& c, FieldReader& r) {
    r.read("title", c.title);
    r.read("info", c.info);
  });
  registry.add<tipmanager::FlashTipView>(
      "FlashTipView", [](tipmanager::FlashTipView& c, FieldReader& r) { readCurve(r, "moveUpCurve", c.moveUpCurve); });
  registry.add<tipmanager::CardSkillTipItem>("CardSkillTipItem", [](tipmanager::CardSkillTipItem&, FieldReader&) {});
  // Its texts, buttons and callback come with each request.
  registry.add<tipmanager::AlertTipView>("AlertTipView", [](tipmanager::AlertTipView&, FieldReader&) {});
  // Its buff and side come from the status view that lists it.
  registry.add<battle::BuffIconItem>("BuffIconItem", [](battle::BuffIconItem&, FieldReader&) {});
  battle::registerBattleDialogComponents();
  shop::registerRewardScreenComponents();
  adventure::registerEventComponents();
  menus::registerMenuComponents();
  // Its bindings come from the event system's keys, its buttons and hand from the screen.
  registry.add<battle::BattleKeys>("BattleKeys", [](battle::BattleKeys&, FieldReader&) {});
  battleloots::registerLootComponents();
  topinfo::registerTopBarComponents();
}

}  // namespace modules
