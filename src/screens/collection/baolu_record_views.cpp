/*
 * Builds the items of the magic weapon and drug pages from one record template and fills their
 * lists. The weapon page refills its list on each tab switch; the drug page does not override
 * onTab, so its list is filled once, in start.
 */
#include "screens/collection/baolu_record_views.h"

#include <string>

#include "data/records/battle/card_kinds.h"
#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "screens/cards/chapter_magicweapon_ui.h"
#include "screens/collection/collection_tabs.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::baolu {

void RecordPageView::growItems(engine::GameObject& content, std::size_t count) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  // Counting starts at the children already there, so they are reused and none is removed: with 5
  // children and a count of 8, only item5 to item7 are made.
  for (std::size_t i = content.children().size(); i < count; ++i) {
    engine::GameObject* item = engine::instantiateTemplate(battle::ChapterMagicweaponUI::kTemplate, resolver, &content);
    item->name = "item" + std::to_string(i);
    item->transform().setLocalScale({kItemScale, kItemScale, 1});
    // The click handler set in fillList looks for this component to tell a drag from a click.
    item->AddComponent<ScrollViewContentDrag>();
  }
}

void RecordPageView::readyDetailItem(engine::GameObject& item) {
  if (!item.GetComponent<battle::ChapterMagicweaponUI>()) item.AddComponent<battle::ChapterMagicweaponUI>();
}

std::int32_t BaoluMagicWeaponView::kind() const { return CardItemType::MAGIC_WEAPON; }

void BaoluMagicWeaponView::start() { switchTabOn(part("mainTabGroup"), 0); }

void BaoluMagicWeaponView::onTab(int tab) {
  currentTabCards.clear();
  module()->logic->getMagicWeapons(tabKey(tab), currentTabCards);
  fillList(currentTabCards);
  closeDetail();
}

std::int32_t BaoluDrugView::kind() const { return CardItemType::DRUG; }

void BaoluDrugView::start() {
  currentTabCards.clear();
  module()->logic->getDrugs(currentTabCards);
  fillList(currentTabCards);
}

}  // namespace modules::baolu
