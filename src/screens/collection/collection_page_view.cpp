/*
 * Drives what the pages of the collection book have in common: tabs, progress, the item list and
 * the detail viewer. setUp prepares the shared parts and ends with the derived view's start, which
 * switches a tab on or fills the list. From there fillList hands records to the DataGroup, a click
 * goes to openDetail, and the viewer is bound to whatever detailItems returns at that moment.
 */
#include "screens/collection/collection_page_view.h"

#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/input/action_scope.h"
#include "screens/battle/view_from_template.h"
#include "screens/collection/collection_tabs.h"
#include "uikit/params_set.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::baolu {

namespace {

// Each std::any holds a const CardBaseVo pointer, not a copy of the record, so the records must
// outlive the list and the viewer that use them.
kestrel::basic::Args asArgs(const CollectionPageView::Items& items) {
  return kestrel::basic::Args(std::vector<std::any>(items.begin(), items.end()));
}

}  // namespace

engine::GameObject& CollectionPageView::part(Child path) const { return battle::requiredChild(gameObject(), path); }

DataGroup* CollectionPageView::dg() const { return part("Scroll View/Viewport/Content").GetComponent<DataGroup>(); }

UIScrollOne* CollectionPageView::uIScrollOne() const { return part("detail").GetComponent<UIScrollOne>(); }

// A tab without an entry throws, because no group could be chosen for it. Keys are the tab index
// as text, so tab 2 looks up "2".
std::int32_t CollectionPageView::tabKey(int tab) const {
  auto* keys = part("mainTabGroup").GetComponent<ParamsSetInt>();
  if (!keys || !keys->hasKey(std::to_string(tab)))
    throw std::runtime_error("collection view '" + gameObject().name + "' has no group key for tab " +
                             std::to_string(tab) + " in the parameter set of its mainTabGroup");
  return keys->getValue(std::to_string(tab));
}

void CollectionPageView::setUp() {
  engine::GameObject& content = part("Scroll View/Viewport/Content");
  if (!content.GetComponent<DataGroup>()) content.AddComponent<DataGroup>();
  if (!uIScrollOne()) throw std::runtime_error("collection view '" + gameObject().name + "' has no UIScrollOne");
  readyDetailItem(part("detail/item"));
  const engine::GameObject& tabs = part("mainTabGroup");
  onTabOn(tabs, *this, [this](int tab) { onTab(tab); });
  std::map<std::int32_t, UnlockProgress> unlockData;
  module()->logic->getCardsUnlockData(unlockData, kind());
  showTabProgress(tabs, unlockData, [this](int tab) { return tabKey(tab); });
  bindKeys();
  part("detail").SetActive(false);
  // Must stay last: start may fire onTab, which needs the DataGroup, the viewer and the tab
  // listeners set up above.
  start();
}

void CollectionPageView::bindKeys() {
  engine::GameObject& detail = part("detail");
  auto* scope = detail.GetComponent<engine::ActionScope>();
  if (!scope) scope = detail.AddComponent<engine::ActionScope>();
  const auto page = [this](int by) {
    UIScrollOne& viewer = *uIScrollOne();
    const int to = viewer.index() + by;
    // Paging stops at both ends instead of wrapping: with 5 items at index 4, a step of 1 gives 5
    // and is ignored. The action still returns true.
    if (to >= 0 && to < static_cast<int>(viewer.array.size())) viewer.setIndex(to);
    return true;
  };
  scope->on(engine::InputAction::FocusLeft, *this, [page] { return page(-1); });
  scope->on(engine::InputAction::FocusRight, *this, [page] { return page(1); });
  scope->on(engine::InputAction::Back, *this, [this] {
    closeDetail();
    return true;
  });
}

void CollectionPageView::fillList(const Items& items) {
  engine::GameObject& content = part("Scroll View/Viewport/Content");
  // Only grows the children, so content may hold more of them than there are items after a longer
  // list.
  growItems(content, items.size());
  // Puts the list back to its start, so a new tab does not open at the previous tab's scroll
  // position.
  content.rectTransform()->anchoredPosition = {0, 0};
  dg()->init(
      asArgs(items), {}, {},
      [self = engine::Ref<CollectionPageView>(this)](BaseItemRender& item, const std::any&) {
        // A click that ends a drag of the list opens nothing.
        if (const auto* drag = item.GetComponent<ScrollViewContentDrag>(); drag && drag->isDraging) return;
        // The index of the clicked item is reused in detailItems, so that list must keep the order
        // of the one shown here.
        if (self) self->openDetail(item.index);
      },
      {}, ClickModeEnum::CLICK);
}

void CollectionPageView::openDetail(int index) { bindDetail(detailItems(), index); }

void CollectionPageView::bindDetail(const Items& items, int index) {
  part("detail").SetActive(true);
  uIScrollOne()->bindData(asArgs(items), index);
}

void CollectionPageView::closeDetail() { part("detail").SetActive(false); }

bool CollectionPageView::detailOpen() const { return part("detail").activeSelf(); }

}  // namespace modules::baolu
