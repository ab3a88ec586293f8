/*
 * Runs the treasure screen as two pages, of which Show and openChests keep one active at a time.
 * openChests has the logic fill the loots and gives the list only the chests' places; the entries
 * read the rest from the model. A click reaches clickEntry, which opens a closed chest or passes
 * an open one to take. Loot that is a card goes through the card pick between lendChest and
 * chestChosen, while other loot is taken at once.
 */
#include "screens/shop/treasure_view.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/battle_enums.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "screens/battle/view_from_template.h"
#include "screens/loot/card_sel_view.h"
#include "screens/shop/page_keys.h"
#include "screens/shop/treasure_item.h"
#include "uikit/data_group.h"

namespace modules::treasure {

engine::GameObject& TreasureView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

// Adds the DataGroup when the list object has none yet; later calls find that same group, so setUp
// and the redraws work on one list.
DataGroup& TreasureView::itemsGroup() const {
  engine::GameObject& list = child("pickView/itemsGroup");
  auto* group = list.GetComponent<DataGroup>();
  return group ? *group : *list.AddComponent<DataGroup>();
}

void TreasureView::setUp() {
  shop::onPress(*this, child("startView/btn_confirm"), &TreasureView::openChests);
  shop::onPress(*this, child("startView/btn_exit"), &TreasureView::leave);
  shop::onPress(*this, child("pickView/btn_exit"), &TreasureView::leave);
  itemsGroup().init(
      std::nullopt, "TreasureItem", {},
      [self = engine::Ref<TreasureView>(this)](BaseItemRender& item, const std::any&) {
        // The callback tests its Ref at each click, so a view that no longer exists is not called.
        if (auto* entry = dynamic_cast<TreasureItem*>(&item); self && entry) self->clickEntry(*entry);
      },
      {}, ClickModeEnum::CLICK);
  // Back resolves to the exit of whichever page is active at that moment. Confirm gives a button
  // only on the start page; elsewhere it returns null, as the pick page has no default button.
  shop::bindPageKeys(*this, {.back = [this] {
                               Child exit = child("pickView").activeSelf() ? Child("pickView/btn_exit")
                                                                           : Child("startView/btn_exit");
                               return &child(exit);
                             },
                             .confirm = [this] {
                               return child("startView").activeSelf() ? &child("startView/btn_confirm") : nullptr;
                             }});
}

battleloots::CardSelView& TreasureView::cardPick() const {
  auto* dialog = child("cardSelView").GetComponent<battleloots::CardSelView>();
  if (!dialog) throw std::runtime_error("TreasureView '" + gameObject().name + "' has no card pick at 'cardSelView'");
  return *dialog;
}

void TreasureView::Show(const kestrel::basic::Args& args) {
  BaseView::Show(args);
  // An earlier showing may have ended with the card pick open or on the second page, so both are
  // reset here.
  cardPick().hide();
  child("startView").SetActive(true);
  child("pickView").SetActive(false);
}

void TreasureView::openChests() {
  // Must come before flushData: the entries read the model's loots while they draw.
  module()->logic->calcLoots();
  std::vector<std::any> chests;
  // The places are boxed as std::size_t because TreasureItem::chest() casts to exactly that type;
  // a boxed int would leave the entry without a chest and hidden.
  for (std::size_t i = 0; i < TreasureModel::kChests; ++i) chests.emplace_back(i);
  child("startView").SetActive(false);
  child("pickView").SetActive(true);
  itemsGroup().flushData(kestrel::basic::Args(std::move(chests)));
}

void TreasureView::clickEntry(TreasureItem& item) {
  TreasureLootVo* chest = item.chest();
  // States past OPEN are finished. The turning test keeps a quick second click from taking the
  // loot before the card has been turned up.
  if (!chest || chest->pickState > TreasureLootVo::OPEN || item.turning()) return;
  // Cannot throw: chest() was not null, which proves that the data holds a std::size_t.
  const auto at = std::any_cast<std::size_t>(item.data);
  if (chest->pickState == TreasureLootVo::OPEN) {
    // The first click finds the chest closed and opens it, and the turn starts only if openChest
    // agrees; the next click finds it OPEN and takes it.
    take(at);
  } else if (module()->logic->openChest(at)) {
    item.turn();
  }
  item.updateData();
}

void TreasureView::take(std::size_t chest) {
  const TreasureLootVo& shown = module()->model->loots[chest];
  // A chest without loot also goes straight to takeChest, so the card pick is opened only for a
  // card.
  if (!shown.lootVo || shown.lootVo->bootType != battle::DropItemType::CARD) {
    module()->logic->takeChest(chest, nullptr);
    return;
  }
  const std::shared_ptr<battle::LootVo> lent = module()->logic->lendChest(chest);
  if (!lent) return;
  battleloots::CardSelView& dialog = cardPick();
  // Registered before the dialog is shown. The chest's place travels with the callback and comes
  // back as its argument, which tells cardChosen which chest to finish.
  dialog.regSelFinishCallback(std::any(chest), [self = engine::Ref<TreasureView>(this)](const std::any& picked) {
    if (const auto* at = std::any_cast<std::size_t>(&picked); self && at) self->cardChosen(*at);
  });
  dialog.show(lent);
}

// The pick took the card with the loot; the chest is taken and the list drawn again.
void TreasureView::cardChosen(std::size_t chest) {
  module()->logic->chestChosen(chest);
  itemsGroup().flushData();
}

void TreasureView::leave() { kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute(); }

}  // namespace modules::treasure
