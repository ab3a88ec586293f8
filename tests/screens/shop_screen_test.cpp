// The shop on the screen stand: the welcome page and the goods, purchases and refusals, the removal
// service once per visit, the keys, and leaving back to the map.
#include "screens/shop/shop_view.h"

#include <SDL.h>

#include "reward_screen_stand.h"
#include "rewards/shop_module.h"

namespace {

using modules::shop::ShopGoodVo;

// Drives the shop from the welcome page to the goods and back on the run that the base class
// loads, with 500 money and a deck of four cards. Opening is left to each test, so that it can
// change the run before the shop is shown. The shop's model is read directly next to the screen,
// to check that both agree.
class ShopScreenTest : public rewardscreens::RewardScreenStand {
 protected:
  ShopScreenTest() : RewardScreenStand("ShopPanel") {}
  static modules::shop::ShopModel& shop() { return *ModulesManager::shop->model; }
  static constexpr const char* kFirstCard = "goodsView/cardsGroup/item0";
  static constexpr const char* kFirstDrug = "goodsView/drugsGroup/item0";
};

TEST_F(ShopScreenTest, OpeningTheGoodsMarksEveryGoodObtainedWithoutBuying) {
  // Emptied first, so that an id found below can only have come from opening the shop and its
  // goods.
  gotCards().clear();
  open(ModuleEnum::Shop);
  EXPECT_TRUE(stand.isVisible("welcomeView/btn_confirm"));
  EXPECT_FALSE(stand.isVisible("goodsView"));
  stand.click("welcomeView/btn_confirm");
  ASSERT_TRUE(stand.isVisible(kFirstCard));
  for (const auto* shelf : {&shop().currentCards, &shop().currentDrugs}) {
    // An empty shelf would let the loop pass without checking a single good.
    ASSERT_FALSE(shelf->empty());
    for (const ShopGoodVo& good : *shelf) EXPECT_TRUE(gotCards().contains(good.baseID)) << good.baseID;
  }
  EXPECT_EQ(stand.text(std::string(kFirstCard) + "/tex_price"), std::to_string(shop().currentCards[0].price));
  EXPECT_TRUE(stand.isVisible(std::string(kFirstDrug) + "/drug_icon"));
  EXPECT_FALSE(stand.isVisible(std::string(kFirstDrug) + "/SkillCard"));
}

TEST_F(ShopScreenTest, AGoodPaidForIsSoldAndIgnoresClicksAndOneTooDearIsRefusedWithATip) {
  open(ModuleEnum::Shop);
  stand.click("welcomeView/btn_confirm");
  const ShopGoodVo first = shop().currentCards[0];
  // Exactly the price, which tests the boundary: the purchase must go through and leave 0, and the
  // next good is then too dear.
  hero().money = first.price;
  const std::size_t deck = hero().myCards.size();
  stand.click(kFirstCard);
  EXPECT_TRUE(shop().currentCards[0].sold);
  EXPECT_TRUE(stand.isVisible(std::string(kFirstCard) + "/img_finish"));
  EXPECT_EQ(hero().money, 0);
  EXPECT_EQ(hero().myCards.size(), deck + 1);
  EXPECT_TRUE(flashTips().empty());

  stand.click(kFirstCard);  // sold already: nothing, not even a refusal
  EXPECT_TRUE(flashTips().empty());

  stand.click("goodsView/cardsGroup/item1");
  EXPECT_FALSE(shop().currentCards[1].sold);
  EXPECT_FALSE(stand.isVisible("goodsView/cardsGroup/item1/img_finish"));
  EXPECT_EQ(hero().money, 0);
  EXPECT_EQ(hero().myCards.size(), deck + 1);
  // One tip in the whole list also proves that the click on the sold card added none.
  EXPECT_EQ(flashTips(), std::vector<std::string>{"灵石不足，买不起"});
}

TEST_F(ShopScreenTest, TheKeysBrowseBuyAndBackOutPageByPage) {
  open(ModuleEnum::Shop);
  stand.pressKey(SDLK_RETURN);  // nothing focused: the welcome page's main button
  ASSERT_TRUE(stand.isVisible(kFirstCard));
  EXPECT_FALSE(stand.isVisible("welcomeView"));
  // Far more than needed, so the purchase by keys does not depend on the price in stock.
  hero().money = 10000;
  // Tab puts the focus on the first card of the goods page and Return buys it.
  stand.pressKey(SDLK_TAB);
  stand.pressKey(SDLK_RETURN);
  EXPECT_TRUE(shop().currentCards[0].sold);
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(stand.isVisible("goodsView"));
  EXPECT_TRUE(stand.isVisible("welcomeView/btn_confirm"));
  // Going back from the goods to the welcome page does not finish the node; leaving the welcome
  // page does.
  EXPECT_FALSE(nodeFinished());
  stand.pressKey(SDLK_ESCAPE);
  game.runUntil([this] { return !panelShown(); });
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(nodeFinished());
}

TEST_F(ShopScreenTest, LeavingFinishesTheNodeAndShowsTheMapAgain) {
  open(ModuleEnum::Shop);
  stand.click("welcomeView/btn_confirm");
  stand.click("goodsView/btn_exit");
  EXPECT_TRUE(stand.isVisible("welcomeView/btn_exit"));
  // Cleared just before leaving, so the comparison below is exact: the map is shown once and no
  // other module with it.
  shownModules.clear();
  stand.click("welcomeView/btn_exit");
  game.runUntil([this] { return !panelShown(); });
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(nodeFinished());
  EXPECT_EQ(shownModules, std::vector<int>{ModuleEnum::Levels});
}

}  // namespace

namespace {

TEST_F(ShopScreenTest, OneRemovalPerVisitThroughTheDeckDialogThenTheButtonIsUsedAndIgnoresClicks) {
  open(ModuleEnum::Shop);
  stand.click("welcomeView/btn_confirm");
  const std::int32_t price = ModulesManager::shop->logic->getRecoverCost();
  EXPECT_EQ(stand.text("goodsView/btn_recover/tex_price"), std::to_string(price));
  // One short of the price, the dearest case that must still be refused.
  hero().money = price - 1;
  stand.click("goodsView/btn_recover");  // too dear: refused, and still offered
  EXPECT_FALSE(stand.isVisible("myCardSelView"));
  EXPECT_EQ(flashTips(), std::vector<std::string>{"灵石不足，买不起"});
  EXPECT_FALSE(shop().recoverdThisShop);

  hero().money = price;
  // A copy, because the removal changes the hero's own list and the old size is needed twice
  // afterwards.
  const std::vector<std::int32_t> deck = hero().myCards;
  stand.click("goodsView/btn_recover");
  ASSERT_TRUE(stand.isVisible("myCardSelView/cardGroupView"));
  // Choosing a card only leads to the confirm page; the card and the money go when that is
  // confirmed.
  stand.click("myCardSelView/cardGroupView/frame/scroll/grid/card0");
  stand.click("myCardSelView/confirmView/btn_confirm");
  EXPECT_FALSE(stand.isVisible("myCardSelView"));
  EXPECT_EQ(hero().myCards.size(), deck.size() - 1);
  EXPECT_EQ(hero().money, 0);
  EXPECT_TRUE(stand.isVisible("goodsView/btn_recover/img_used"));
  EXPECT_FALSE(stand.isVisible("goodsView/btn_recover/tex_price"));
  EXPECT_FALSE(stand.isInteractable("goodsView/btn_recover"));

  // With money in hand again, a refusal can only come from the service being used up. Deck and
  // money must both stay as they are.
  hero().money = 1000;
  stand.click("goodsView/btn_recover");
  EXPECT_FALSE(stand.isVisible("myCardSelView"));
  EXPECT_EQ(hero().myCards.size(), deck.size() - 1);
  EXPECT_EQ(hero().money, 1000);
}

}  // namespace
