#pragma once
// The shop screen: a welcome page (browse the goods, or leave), then the counter with the cards and
// the elixirs and magic weapons at their prices. A click buys a good; one the purse cannot pay is
// refused with a flash tip and a sound, and nothing changes. The removal service takes one card of
// the deck once per visit through the deck dialog (a removal the purse cannot pay is refused at the
// button like a good); its button then shows it used and ignores clicks. Leaving the welcome
// page finishes the map node; the counter's exit goes back to the welcome page. Keys: the focus
// over the goods and buttons, Enter buys the focused good (on the welcome page with nothing
// focused, opens the goods), Esc leaves the shown page; an open deck dialog takes the keys.
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/shop_module.h"

class DataGroup;

struct CardBaseVo;

namespace modules::battle {
class MyCardSelComponent;
}

namespace modules::shop {

class ShopCardItem;

inline constexpr std::string_view kShopPaths[] = {
    "welcomeView",           "welcomeView/btn_confirm", "welcomeView/btn_exit",
    "goodsView",             "goodsView/cardsGroup",    "goodsView/drugsGroup",
    "goodsView/btn_recover", "goodsView/btn_recover/tex_price", "goodsView/btn_exit",
    "myCardSelView"};
inline constexpr kestrel::ui::basic::ModuleEntry kShopEntry = kestrel::ui::basic::moduleEntry<ShopModule>();
inline constexpr kestrel::ui::ViewChildren kShopChildren{"ShopView", kShopEntry.pack, kShopEntry.prefab, "",
                                                         kShopPaths};

class ShopView : public kestrel::ui::basic::BaseView<ShopModule, ShopPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kShopChildren>;
  static constexpr const char* kBuySound = "sfx_buy";
  static constexpr const char* kRefuseSound = "sfx_refuse";
  static constexpr const char* kNoMoneyTip = "txt_shop_no_money";
  static constexpr const char* kNotTakenTip = "txt_shop_not_taken";
  static constexpr const char* kRemovalTitle = "txt_shop_recover_title";
  static constexpr const char* kRemovalInfo = "txt_shop_recover_info";

  // Connects the buttons, the lists and the keys; a child missing from the screen fails naming it.
  void setUp();
  // Every showing starts on the welcome page with the visit's goods on the lists.
  void Show(const kestrel::basic::Args& args) override;
  // The welcome page's confirm, and the return after a removal: the counter with the removal's
  // price and whether it is still offered.
  void openGoods();
  // What a click on a good does.
  void buy(ShopCardItem& item);

 private:
  engine::GameObject& child(Child path) const;
  DataGroup& list(Child path) const;
  battle::MyCardSelComponent& deckDialog() const;
  void closeGoods();
  void leave();
  // The removal button: the deck dialog, when the removal is still offered and can be paid.
  void offerRemoval();
  void remove(const CardBaseVo& card);
  static void refuse(const char* tipKey);
};

}  // namespace modules::shop
