/*
 * Runs the shop's two pages, welcome and goods, and its purchases and card removals. setUp
 * connects the buttons, lists and keys once; Show then starts on the welcome page, and openGoods
 * fills the shelves from the model. A click on a good or on the removal button checks the money
 * first, then leaves the change to the shop logic, and a refusal plays a sound and flashes a tip.
 * The page objects' active flags are the only record of which page is shown.
 */
#include "screens/shop/shop_view.h"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "data/multi_language_extensions.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/ui_state.h"
#include "run/top_info_module.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/shop/page_keys.h"
#include "screens/shop/shop_card_item.h"
#include "uikit/data_group.h"
#include "uikit/effect_sound.h"

namespace modules::shop {

namespace {
// The entries of one shelf: where each good is in the model.
kestrel::basic::Args shelfEntries(ShopGoodAt::Shelf shelf, std::size_t count) {
  std::vector<std::any> entries;
  // Entries carry positions only: a count of 3 gives indexes 0, 1 and 2 on that shelf. They fit
  // the model just as long as its order stays, so the lists are flushed again when the goods page
  // opens.
  for (std::size_t i = 0; i < count; ++i) entries.emplace_back(ShopGoodAt{shelf, i});
  return kestrel::basic::Args(std::move(entries));
}

bool canPay(std::int32_t price) { return ModulesManager::topInfo->logic->haveMoney(price); }
}  // namespace

engine::GameObject& ShopView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

DataGroup& ShopView::list(Child path) const {
  engine::GameObject& object = child(path);
  auto* group = object.GetComponent<DataGroup>();
  return group ? *group : *object.AddComponent<DataGroup>();
}

void ShopView::setUp() {
  onPress(*this, child("welcomeView/btn_confirm"), &ShopView::openGoods);
  onPress(*this, child("welcomeView/btn_exit"), &ShopView::leave);
  onPress(*this, child("goodsView/btn_exit"), &ShopView::closeGoods);
  onPress(*this, child("goodsView/btn_recover"), &ShopView::offerRemoval);
  const auto onGood = [self = engine::Ref<ShopView>(this)](BaseItemRender& item, const std::any&) {
    // The callback may outlast the view, hence the Ref; an item that is not a ShopCardItem is
    // ignored.
    if (auto* good = dynamic_cast<ShopCardItem*>(&item); self && good) self->buy(*good);
  };
  // Both shelves share one item type and one click handler; the entry tells which shelf a good
  // belongs to.
  for (const Child shelf : {Child("goodsView/cardsGroup"), Child("goodsView/drugsGroup")})
    list(shelf).init(std::nullopt, "ShopCardItem", {}, onGood, {}, ClickModeEnum::CLICK);
  bindPageKeys(*this, {.back = [this] {
                         // Back therefore takes two presses from the goods: the first closes them,
                         // the second leaves the shop from the welcome page.
                         return &child(child("goodsView").activeSelf() ? Child("goodsView/btn_exit")
                                                                       : Child("welcomeView/btn_exit"));
                       },
                       .confirm = [this] {
                         // The goods page has no main button, so null makes Confirm do nothing
                         // there.
                         return child("welcomeView").activeSelf() ? &child("welcomeView/btn_confirm") : nullptr;
                       }});
}

battle::MyCardSelComponent& ShopView::deckDialog() const {
  auto* dialog = child("myCardSelView").GetComponent<battle::MyCardSelComponent>();
  if (!dialog) throw std::runtime_error("ShopView '" + gameObject().name + "' has no deck dialog at 'myCardSelView'");
  return *dialog;
}

void ShopView::Show(const kestrel::basic::Args& args) {
  BaseView::Show(args);
  // Also finds a missing dialog at the opening, by its exception, instead of at the first removal.
  deckDialog().hide();
  child("goodsView").SetActive(false);
  child("welcomeView").SetActive(true);
}

// The visit makes the stock as the shop opens (ShopLogic::onShown, which may hear the opening after
// the panel has shown), so the lists are filled when the goods are.
void ShopView::openGoods() {
  const ShopModel& model = *module()->model;
  list("goodsView/cardsGroup").flushData(shelfEntries(ShopGoodAt::CARDS, model.currentCards.size()));
  list("goodsView/drugsGroup").flushData(shelfEntries(ShopGoodAt::DRUGS, model.currentDrugs.size()));
  child("welcomeView").SetActive(false);
  child("goodsView").SetActive(true);
  if (auto* price = child("goodsView/btn_recover/tex_price").GetComponent<engine::Text>())
    price->text = std::to_string(module()->logic->getRecoverCost());
  engine::GameObject& removal = child("goodsView/btn_recover");
  // Read at each opening of the page, so the button goes dead after a removal and comes back once
  // the model clears the flag.
  const bool offered = !module()->model->recoverdThisShop;
  if (auto* state = removal.GetComponent<engine::UIState>()) state->SetBoolState(offered);
  if (auto* button = removal.GetComponent<engine::Button>()) button->interactable = offered;
}

void ShopView::closeGoods() {
  child("goodsView").SetActive(false);
  child("welcomeView").SetActive(true);
}

void ShopView::buy(ShopCardItem& item) {
  ShopGoodVo* good = item.good();
  // A sold good stays on its shelf under its seal and can still be clicked, so the click ends here
  // without a sound or a tip.
  if (!good || good->sold) return;
  if (!canPay(good->price)) {
    refuse(kNoMoneyTip);
  } else if (module()->logic->buy(*good)) {
    EffectSound::playSound(kBuySound);
  } else {
    // Reached when the money is enough but the logic still declines the good.
    refuse(kNotTakenTip);
  }
  // Runs after a refusal too, not only after a purchase.
  item.updateData();
}

void ShopView::offerRemoval() {
  // The button's state is set only by openGoods, so the flag is tested again at the press.
  if (module()->model->recoverdThisShop) return;
  if (!canPay(module()->logic->getRecoverCost())) {
    refuse(kNoMoneyTip);
    return;
  }
  battle::MyCardSelComponent& dialog = deckDialog();
  // The dialog component is found, not made anew, so every option this pick relies on is set
  // before show() and nothing from an earlier use carries over.
  dialog.state = battle::MyCardSelComponent::kPlainPick;
  dialog.hideWithoutNextID = false;
  dialog.customDataList.reset();
  dialog.getNextCardAction = nullptr;
  dialog.titleKey = kRemovalTitle;
  dialog.infoKey = kRemovalInfo;
  dialog.onSelConfirm = [self = engine::Ref<ShopView>(this)](const CardBaseVo& card, const CardBaseVo&) {
    // Nothing is removed or charged until this confirmation; closing the dialog without a pick
    // leaves the logic untouched.
    if (self) self->remove(card);
  };
  dialog.show();
}

void ShopView::remove(const CardBaseVo& card) {
  // The ID is passed on before the dialog hides, as the card reference comes from the dialog.
  module()->logic->recoverCard(card.ID);
  deckDialog().hide();
  // Opening the goods again refills both shelves and updates the removal's price and state.
  openGoods();
}

void ShopView::refuse(const char* tipKey) {
  EffectSound::playSound(kRefuseSound);
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(tipmanager::TipManagerEvent::ShowFlashTip,
                                                                    MultiLanguageExtensions::getCurrentLan(tipKey));
}

void ShopView::leave() { kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute(); }

}  // namespace modules::shop
