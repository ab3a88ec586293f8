/*
 * Fills the card page of the collection book and decides whether the detail viewer shows a card or
 * its upgraded version. Switching a tab runs onTab, which rebuilds two lists of equal length and
 * order, so one index means the same card in both. The scrolling list is filled from the plain
 * cards, while detailItems picks the list for the viewer from showLevelUpCard and ignorLevelUp.
 */
#include "screens/collection/baolu_card_view.h"

#include <algorithm>

#include "data/records/battle/card_kinds.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_face_grid.h"
#include "screens/cards/card_ui.h"
#include "screens/collection/collection_tabs.h"

namespace modules::baolu {

std::int32_t BaoluCardView::kind() const { return CardItemType::CARD; }

void BaoluCardView::growItems(engine::GameObject& content, std::size_t count) {
  battle::growCardFaces(content, count, kItemScale);
}

void BaoluCardView::readyDetailItem(engine::GameObject& item) {
  if (!item.GetComponent<battle::CardUI>()) item.AddComponent<battle::CardUI>();
}

engine::Toggle& BaoluCardView::togLevel() const {
  engine::GameObject& object = battle::requiredChild(gameObject(), CardChild("detail/togLevel"));
  auto* toggle = object.GetComponent<engine::Toggle>();
  if (!toggle) throw std::runtime_error("BaoluCardView '" + gameObject().name + "' has no toggle at 'detail/togLevel'");
  return *toggle;
}

void BaoluCardView::start() {
  engine::Toggle& toggle = togLevel();
  toggle.SetIsOnWithoutNotify(showLevelUpCard);
  toggle.onValueChanged.AddListener([self = engine::Ref<BaoluCardView>(this)](bool on) {
    if (self) self->onTogLevel(on);
  });
  // Comes last because it runs onTab, bound earlier in setUp, and that fills the list.
  switchTabOn(part("mainTabGroup"), 0);
}

void BaoluCardView::onTab(int tab) {
  const std::int32_t profession = tabKey(tab);
  ignorLevelUp = profession == kNoUpgradeProfession;
  togLevel().gameObject().SetActive(!ignorLevelUp);
  currentTabCards.clear();
  Items upgrades;
  module()->logic->getCards(profession, currentTabCards, upgrades);
  currentTabLevelUpCards.clear();
  for (const CardBaseVo* card : currentTabCards) {
    // levelCard is matched against the upgrades' IDs: a card with levelCard 205 pairs with the
    // upgrade whose ID is 205. Without a match the card itself is pushed, which keeps both lists
    // aligned.
    const auto upgrade = std::find_if(upgrades.begin(), upgrades.end(),
                                      [card](const CardBaseVo* u) { return u->ID == card->levelCard; });
    currentTabLevelUpCards.push_back(upgrade == upgrades.end() ? card : *upgrade);
  }
  fillList(currentTabCards);
  closeDetail();
}

const BaoluCardView::Items& BaoluCardView::detailItems() const {
  return showLevelUpCard && !ignorLevelUp ? currentTabLevelUpCards : currentTabCards;
}

void BaoluCardView::onTogLevel(bool on) {
  showLevelUpCard = on;
  // The index carries over because both lists share one order, so the viewer stays on the same
  // card.
  if (detailOpen()) bindDetail(detailItems(), uIScrollOne()->index());
}

}  // namespace modules::baolu
