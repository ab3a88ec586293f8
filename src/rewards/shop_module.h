#pragma once
// The shop of a map node: a shelf of cards, a shelf of elixirs and magic weapons, and one card
// removal per visit at a price that rises with every removal since the program started.
#include <cstdint>
#include <vector>

#include "data/records/world/shop_base_vo.h"
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/panel_with_view.h"
#include "rewards/adventure/screen_visit.h"

namespace modules::shop {

class ShopModule;
// The module's screen root; its view (ShopView) comes with the screen.
class ShopPanel : public kestrel::ui::basic::PanelWithView<ShopModule, ShopPanel> {};

using ::ShopItemType;  // lives beside the shop record

struct ShopGoodVo {
  std::int32_t baseID = 0;  // card record of the item
  std::int32_t price = 0;
  bool sold = false;
  std::int32_t itemType = 0;  // ShopItemType
};

// Not stored: a shop's stock is made again on every visit.
class ShopModel {
 public:
  std::vector<ShopGoodVo> currentCards;  // the card shelf
  std::vector<ShopGoodVo> currentDrugs;  // the shelf of elixirs and magic weapons
  std::int32_t recoverCount = 0;         // paid removals since the program started, over all runs
  bool recoverdThisShop = false;         // this visit's removal was used
};

class ShopLogic : public kestrel::ui::basic::BaseService {
 public:
  // The shop row whose chargeBack lists the removal prices.
  static constexpr std::int32_t kRecoverRow = 999;

  // A new stock: one item per shelf row, drawn from the row's card pools for the hero's role, at a
  // price within the card's shop price range; the removal of the visit is available again.
  void flushData();
  // Sells the item when it is for sale and affordable and the run takes it (a full elixir bar does
  // not); the price is paid and the item marked sold. True when sold.
  bool buy(ShopGoodVo& shopGoodVo);
  // The price of the next removal: the list's entry for the removals so far, its last entry after.
  std::int32_t getRecoverCost() const;
  // Removes the deck card for the removal price. One try per visit: a removal refused for lack of
  // money uses it up too. True when removed.
  bool recoverCard(std::int32_t cardID);

  // The shop opened: the stock is made and every item on the shelves counts as seen.
  void onShown();
  // The shop was left: the map node is finished and the map shown again.
  void onClosed();

 private:
  bool open_ = false;
};

class ShopModule : public kestrel::ui::basic::ModelServiceModule<ShopModel, ShopLogic> {
 public:
  // Opening and leaving the screen run onShown and onClosed.
  void init() override;

 private:
  adventure::ScreenVisit visit_;
};

}  // namespace modules::shop
