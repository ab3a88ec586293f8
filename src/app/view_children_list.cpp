/*
 * Gathers the addresses of the child declarations that the boot code, the battle view and the
 * screens keep in their own headers into one constant table, and hands it out as a read-only span.
 * The table holds pointers, so an edited declaration shows through without a change here. The
 * includes bring the names in, so a new entry needs its header above as well as its place in the
 * table. Nothing is registered or changed at run time, and repeated calls give the same view.
 */
#include "app/view_children_list.h"

#include "app/boot/boot_main.h"
#include "app/boot/cg_movie.h"
#include "app/boot/game_loading.h"
#include "battle_view/battle.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/card_target_arrow.h"
#include "screens/battle/battle_panel_view.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/battle/battle_keys.h"
#include "screens/battle/card_draw_view.h"
#include "screens/battle/standard_card_sel_component.h"
#include "screens/battle/turn_tip_ui.h"
#include "screens/card_skill_tip_view.h"
#include "screens/cards/card_face_children.h"
#include "screens/cards/chapter_magicweapon_ui.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/event/adventure_view.h"
#include "screens/event/story_view.h"
#include "screens/battle/role_view_children.h"
#include "screens/comm_tip_view.h"
#include "screens/loot/battle_loots_view.h"
#include "screens/map/levels_view.h"
#include "screens/menus/help_canvas.h"
#include "screens/menus/pause_game_view.h"
#include "screens/menus/setting_view.h"
#include "screens/shop/shop_card_item.h"
#include "screens/shop/shop_view.h"
#include "screens/shop/treasure_item.h"
#include "screens/shop/treasure_view.h"
#include "screens/collection/baolu_card_view.h"
#include "screens/collection/baolu_view.h"
#include "screens/rest/add_hp_view.h"
#include "screens/rest/card_intensify_view.h"
#include "screens/rest/rest_panel_view.h"
#include "screens/createrole/createrole_view.h"
#include "screens/start_menu_view.h"
#include "screens/tip_manager_module.h"
#include "screens/topbar/slot_children.h"
#include "screens/topbar/top_info_children.h"

namespace app {

// A view is in the result only because its declaration is written in the table below. One that is
// left out still compiles, and whoever walks the span simply does not see it, so adding a view's
// declaration goes together with an edit here. The element type is const on both levels: a caller
// can neither change a declaration through the span nor swap one pointer for another.
std::span<const kestrel::ui::ViewChildren* const> allViewChildren() {
  // Static storage matters here: a span holds just a pointer and a length, so an array that ended
  // with the call would leave the caller's span dangling. As constexpr the table is built at
  // compile time, which needs no first-call setup and requires each entry to be the address of an
  // object with static storage. Those addresses are of named objects, so readers meet no null
  // entry. Duplicates are not looked for: a declaration entered twice would be visited twice.
  // Names are looked up from namespace app, so an entry from a module carries that module's
  // namespace.
  static constexpr const kestrel::ui::ViewChildren* kAll[] = {&kGameRootChildren,
                                                              &kGameLoadingChildren,
                                                              &modules::startmenu::kStartMenuChildren,
                                                              &kChapterTitleChildren,
                                                              &modules::battle::kBattleChildren,
                                                              &modules::battle::kBattlePanelChildren,
                                                              &modules::battle::kCardFaceChildren,
                                                              &modules::tipmanager::kTipManagerChildren,
                                                              &modules::tipmanager::kCommTipChildren,
                                                              &modules::tipmanager::kCardSkillTipChildren,
                                                              &modules::battle::kRoleStatusChildren,
                                                              &modules::battle::kHeroStatusChildren,
                                                              &modules::battle::kHeroUIChildren,
                                                              &modules::battle::kMonsterUIChildren,
                                                              &modules::battle::kCardDrawViewChildren,
                                                              &modules::battle::kStandardCardSelChildren,
                                                              &modules::battle::kTurnTipChildren,
                                                              &modules::battle::kBattleFailedChildren,
                                                              &modules::levels::kLevelsChildren,
                                                              &modules::levels::kChapterChildren,
                                                              &modules::levels::kNodeChildren,
                                                              &modules::battle::kHandChildren,
                                                              &modules::battle::kTargetArrowChildren,
                                                              &modules::battle::kBattleKeysChildren,
                                                              &modules::rest::kRestPanelChildren,
                                                              &modules::rest::kAddHpChildren,
                                                              &modules::rest::kCardIntensifyChildren,
                                                              &modules::baolu::kBaoluChildren,
                                                              &modules::baolu::kCardPageChildren,
                                                              &modules::baolu::kMagicWeaponPageChildren,
                                                              &modules::baolu::kDrugPageChildren,
                                                              &modules::topinfo::kDrugSlotChildren,
                                                              &modules::topinfo::kMagicWeaponSlotChildren,
                                                              &modules::battle::kChapterMagicweaponChildren,
                                                              &modules::battle::kMyCardSelChildren,
                                                              &modules::topinfo::kTopInfoChildren,
                                                              &modules::treasure::kTreasureChildren,
                                                              &modules::treasure::kTreasureItemChildren,
                                                              &modules::shop::kShopChildren,
                                                              &modules::shop::kShopCardItemChildren,
                                                              &modules::battleloots::kBattleLootsChildren,
                                                              &modules::battleloots::kLootEntryChildren,
                                                              &modules::battleloots::kCardSelChildren,
                                                              &modules::battleloots::kMagicweaponSelChildren,
                                                              &modules::adventure::kAdventureChildren,
                                                              &modules::adventure::kEventOptionChildren,
                                                              &modules::adventure::kStoryChildren,
                                                              &modules::menus::kSettingChildren,
                                                              &modules::menus::kPauseGameChildren,
                                                              &modules::menus::kHelpCanvasChildren,
                                                              &modules::createrole::kCreateroleChildren};
  // The span takes its length from the array type, so the table can grow or shrink without a count
  // to keep in step. No entries are copied; the caller reads the table itself and has nothing to
  // free.
  return kAll;
}

}  // namespace app
