// The treasure on the screen stand: the start page, the cards face down, the two clicks that turn
// and then take a card, the keys, and leaving back to the map.
#include "screens/shop/treasure_view.h"

#include <SDL.h>

#include "reward_screen_stand.h"
#include "battle/battle_enums.h"
#include "battle/roles/battle_access.h"
#include "rewards/treasure_module.h"
#include "screens/shop/card_turn_anim.h"

namespace {

using modules::treasure::TreasureLootVo;

// The chests of a treasure's drop table: spirit stones, an elixir, a card to choose, a magic weapon.
constexpr std::int32_t kTreasureDrops = 4;

// The tests act through clicks and keys and then read both sides: the stand for what is drawn,
// treasure() and hero() for what the models hold.
class TreasureScreenTest : public rewardscreens::RewardScreenStand {
 protected:
  TreasureScreenTest() : RewardScreenStand("TreasurePanel") {}
  static modules::treasure::TreasureModel& treasure() { return *ModulesManager::treasure->model; }
  void openTreasure() {
    ModulesManager::treasure->logic->showPanel({kTreasureDrops});
    // An empty path stands for the panel's root object itself. The exists test has to come first,
    // because isVisible throws for an object that is not on the stage yet.
    ASSERT_TRUE(game.runUntil([this] { return stand.exists("") && stand.isVisible(""); }));
  }
  // Gives the path of a card by its place, so item(2) is "pickView/itemsGroup/item2". The tests
  // pair card i with loots[i] of the model.
  static std::string item(int i) { return "pickView/itemsGroup/item" + std::to_string(i); }
};

TEST_F(TreasureScreenTest, ACardTurnsOnTheFirstClickIsTakenOnTheSecondAndThenIgnoresClicks) {
  openTreasure();
  EXPECT_TRUE(stand.isVisible("startView/btn_confirm"));
  EXPECT_FALSE(stand.isVisible("pickView"));
  stand.click("startView/btn_confirm");
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(stand.isVisible(item(i) + "/state1/bg_front")) << i;
    // isVisible throws on a missing path, so this also proves that the open side exists and is
    // merely hidden.
    EXPECT_FALSE(stand.isVisible(item(i) + "/state2")) << i;
  }
  // The sums below hold only if the first drop is money, so another kind stops the test here.
  ASSERT_EQ(treasure().loots[0].lootVo->bootType, modules::battle::DropItemType::MONEY);
  // The balance before the first click. With 100 in hand and a loot of 30, it must read 100 after
  // the turn, 130 after the taking click and still 130 after one click more.
  const std::int32_t money = hero().money;

  stand.click(item(0));
  EXPECT_EQ(treasure().loots[0].pickState, TreasureLootVo::OPEN);
  EXPECT_TRUE(stand.isVisible(item(0) + "/turnAnim"));
  stand.click(item(0));  // still turning: ignored
  // Had the click during the turn counted, the state would already be TAKEN.
  EXPECT_EQ(treasure().loots[0].pickState, TreasureLootVo::OPEN);
  // The extra tenth of a second carries the clock past the end of the turn, so the checks below
  // don't land on its last frame.
  stand.seconds(modules::treasure::CardTurnAnim::kSeconds + 0.1);
  EXPECT_FALSE(stand.isVisible(item(0) + "/turnAnim"));
  EXPECT_TRUE(stand.isVisible(item(0) + "/state2/img_pick"));
  EXPECT_EQ(stand.text(item(0) + "/state2/tex_name"),
            "灵石 x" + std::to_string(treasure().loots[0].lootVo->count));
  EXPECT_EQ(hero().money, money);

  stand.click(item(0));
  EXPECT_EQ(treasure().loots[0].pickState, TreasureLootVo::TAKEN);
  EXPECT_TRUE(stand.isVisible(item(0) + "/state2/img_finish"));
  EXPECT_FALSE(stand.isVisible(item(0) + "/state2/img_pick"));
  const std::int32_t taken = hero().money;
  EXPECT_EQ(taken, money + treasure().loots[0].lootVo->count);
  stand.click(item(0));
  EXPECT_EQ(hero().money, taken);
  EXPECT_FALSE(stand.isVisible(item(1) + "/state2"));  // the others stay face down
}

TEST_F(TreasureScreenTest, TurningAnElixirCountsItAsSeenAndShowsItsRecord) {
  openTreasure();
  stand.click("startView/btn_confirm");
  const auto& elixir = *treasure().loots[1].lootVo;
  ASSERT_EQ(elixir.bootType, modules::battle::DropItemType::DRUG);
  // The elixir's record is removed first, so finding it again below can only come from turning the
  // card.
  gotCards().erase(elixir.itemID);
  stand.click(item(1));
  stand.seconds(modules::treasure::CardTurnAnim::kSeconds + 0.1);
  // One click has been made, so the elixir counts as seen before it is taken.
  EXPECT_TRUE(gotCards().contains(elixir.itemID));
  EXPECT_TRUE(stand.isVisible(item(1) + "/state2/drug_icon"));
  EXPECT_FALSE(stand.text(item(1) + "/state2/tex_name").empty());
}

TEST_F(TreasureScreenTest, ACardToChooseOpensTheCardPickAsOftenAsItIsClosedUntilACardIsPicked) {
  openTreasure();
  stand.click("startView/btn_confirm");
  const auto& offer = *treasure().loots[2].lootVo;
  ASSERT_EQ(offer.bootType, modules::battle::DropItemType::CARD);
  // The offer's list may be null, and its first entry is read at the end of the test, so both are
  // settled here.
  ASSERT_TRUE(offer.selItems && !offer.selItems->empty());
  stand.click(item(2));
  stand.seconds(modules::treasure::CardTurnAnim::kSeconds + 0.1);
  EXPECT_EQ(stand.text(item(2) + "/state2/tex_name"), "功法");
  // A copy, not a reference: it has to keep the old deck while the hero's own changes.
  const std::vector<std::int32_t> deck = hero().myCards;
  // Two rounds show that closing the pick uses up neither the offer nor the chest.
  for (int time = 0; time < 2; ++time) {
    stand.click(item(2));
    ASSERT_TRUE(stand.isVisible("cardSelView/bootGroup/item0")) << time;
    stand.pressKey(SDLK_ESCAPE);  // closed without a pick: the chest stays to take
    EXPECT_FALSE(stand.isVisible("cardSelView"));
    EXPECT_EQ(treasure().loots[2].pickState, TreasureLootVo::OPEN);
    EXPECT_EQ(hero().myCards, deck);
  }
  EXPECT_TRUE(panelShown());  // Esc closed the pick, not the treasure
  stand.click(item(2));
  stand.click("cardSelView/bootGroup/item0");
  EXPECT_FALSE(stand.isVisible("cardSelView"));
  EXPECT_EQ(treasure().loots[2].pickState, TreasureLootVo::TAKEN);
  EXPECT_TRUE(stand.isVisible(item(2) + "/state2/img_finish"));
  // Exactly one card is added, and it must be known to be there before back() reads it.
  ASSERT_EQ(hero().myCards.size(), deck.size() + 1);
  EXPECT_EQ(hero().myCards.back(), offer.selItems->front());
  EXPECT_TRUE(modules::battle::battleModel().boots.empty());
}

TEST_F(TreasureScreenTest, TheKeysOpenTurnAndTakeAndEscLeavesFinishingTheNodeAndShowingTheMap) {
  openTreasure();
  // On the start page Return does the work of the confirm button and brings up the cards.
  stand.pressKey(SDLK_RETURN);
  ASSERT_TRUE(stand.isVisible(item(0)));
  // Tab moves the selection onto the first card, which is why the next Return changes loots[0].
  stand.pressKey(SDLK_TAB);
  stand.pressKey(SDLK_RETURN);
  EXPECT_EQ(treasure().loots[0].pickState, TreasureLootVo::OPEN);
  stand.seconds(modules::treasure::CardTurnAnim::kSeconds + 0.1);
  stand.pressKey(SDLK_RETURN);
  EXPECT_EQ(treasure().loots[0].pickState, TreasureLootVo::TAKEN);
  // Emptied here so that the last check sees just the modules shown by leaving.
  shownModules.clear();
  stand.pressKey(SDLK_ESCAPE);
  // The panel may need some frames to go. The result is not used here, since the next line checks
  // the same condition.
  game.runUntil([this] { return !panelShown(); });
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(nodeFinished());
  EXPECT_EQ(shownModules, std::vector<int>{ModuleEnum::Levels});
}

TEST_F(TreasureScreenTest, EveryShowingStartsOnTheStartPage) {
  openTreasure();
  stand.click("startView/btn_confirm");
  // Hidden while the card page is open, so the second showing passes only if the panel goes back
  // to its start page.
  kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute();
  openTreasure();
  EXPECT_TRUE(stand.isVisible("startView/btn_confirm"));
  EXPECT_FALSE(stand.isVisible("pickView"));
}

}  // namespace
