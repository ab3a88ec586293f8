/*
 * Assembles the collection book: it creates and sets up the three page views, then connects the
 * close button, the Back action and the main tabs. After that, a tab switched on leads to
 * showPage, which leaves one page active. The pages are set up before a tab is applied, so each
 * has its content by the time it is shown.
 */
#include "screens/collection/baolu_view.h"

#include <stdexcept>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/input/action_scope.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/view_from_template.h"
#include "screens/collection/baolu_card_view.h"
#include "screens/collection/baolu_record_views.h"
#include "screens/collection/collection_tabs.h"

namespace modules::baolu {

namespace {

// The order must match the main tabs, since a tab's index is used directly as an index here.
constexpr BaoluView::Child kPages[] = {"cardView", "magicWeaponView", "drugView"};

void closeBook() { kestrel::ui::HideViewCmd(ModuleEnum::Baolu).execute(); }

}  // namespace

engine::GameObject& BaoluView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

// The index must be 0 to 2, and setUp must have put the views on their objects first.
CollectionPageView& BaoluView::page(int index) const {
  return *child(kPages[static_cast<std::size_t>(index)]).GetComponent<CollectionPageView>();
}

void BaoluView::setUp() {
  BaoluPanel& book = *panel();
  book.createView<BaoluCardView>(child("cardView"))->setUp();
  book.createView<BaoluMagicWeaponView>(child("magicWeaponView"))->setUp();
  book.createView<BaoluDrugView>(child("drugView"))->setUp();
  auto* close = child("btn_close").GetComponent<engine::Button>();
  if (!close) throw std::runtime_error("BaoluView has no button at 'btn_close'");
  close->onClick.AddListener(closeBook);
  auto* scope = gameObject().GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  scope->on(engine::InputAction::Back, *this, [] {
    closeBook();
    return true;
  });
  const engine::GameObject& tabs = child("mainTabGroup");
  onTabOn(tabs, *this, [this](int index) { showPage(index); });
  const std::vector<engine::Toggle*> toggles = tabsOf(tabs);
  const auto first = std::find_if(toggles.begin(), toggles.end(), [](const engine::Toggle* t) { return t->isOn(); });
  // The listeners report only later changes, so the tab that starts on is applied by hand. With
  // none on, the card page is shown.
  showPage(first == toggles.end() ? 0 : static_cast<int>(first - toggles.begin()));
}

void BaoluView::showPage(int index) {
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i)
    child(kPages[static_cast<std::size_t>(i)]).SetActive(i == index);
}

}  // namespace modules::baolu
