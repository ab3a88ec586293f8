// The collection book in the booted game, opened from the start menu and pressed through the pointer
// and the keys on the screen stand: progress counts and bars, a group without data, the detail
// viewer with the upgrade toggle, profession 11 without upgrades, the locked items and the keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/ui/image.h"
#include "rewards/baolu_module.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "screens/cards/card_ui.h"
#include "screens/collection/baolu_card_view.h"
#include "support/screen_stand.h"
#include "uikit/params_set.h"

namespace {

using modules::baolu::BaoluCardView;

// Opens the collection book with the start menu's own button, works it by clicks and keys, and
// reads the counts, bars, veils and the card in the detail viewer from the screen. The card table
// and the passport model's gotCards are the live data behind the book. Tests therefore reshape
// them first, moving cards to other professions or marking them obtained, and only then call
// openBook().
constexpr const char* kCards = "cardView";
// Page tabs of the card view in the template's order: professions 1, 2, 3, 4 and 0.
constexpr int kProfession2Tab = 1;
constexpr int kProfession4Tab = 3;
constexpr int kCommonTab = 4;

class CollectionScreenTest : public ::testing::Test {
 protected:
  CollectionScreenTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
  }

  static bool bookShown() {
    auto* panel = ModulesManager::baolu->getPanel();
    // The panel is null until the book is first built and inactive once it is closed; both read as
    // not shown.
    return panel && panel->gameObject().activeInHierarchy();
  }
  // The start menu's collection button, as the player opens the book.
  void openBook() {
    // The member stand looks under BaoluPanel, so the menu's button needs a stand of its own.
    testsupport::ScreenStand menu{game.app, game.engine.render, "gameroot/uiroot/startMenuPanel"};
    menu.click("buttons/btnInfo");
    ASSERT_TRUE(game.runUntil(bookShown));
    stand.frames();
  }
  // The starting cards of a profession, in table order.
  static std::vector<CardBaseVo*> startingCards(std::int32_t profession) {
    std::vector<CardBaseVo*> cards;
    // The pointers lead into the table itself. Writing through them changes the game's records,
    // and a list taken earlier keeps its cards after their profession changes.
    for (auto& [id, card] : BaseData::CardBaseMap)
      if (card.itemType == CardItemType::CARD && card.initialCard == 1 && card.profession == profession)
        cards.push_back(&card);
    return cards;
  }
  static std::set<std::int32_t>& gotCards() { return ModulesManager::passport->model->gotCards; }
  static std::string tab(int index) { return std::string(kCards) + "/mainTabGroup/tab" + std::to_string(index); }
  float tabFill(int index) const {
    return stand.find(tab(index) + "/countBar/countP").GetComponent<engine::Image>()->fillAmount;
  }
  std::int32_t detailCard() const {
    // The ID comes from the data the card face was given, so an upgraded card reads as its
    // upgraded record's ID.
    const auto* face = stand.find(std::string(kCards) + "/detail/item").GetComponent<modules::battle::CardUI>();
    return modules::battle::ShownCard::of(face->data).card->ID;
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/BaoluPanel"};
};

TEST_F(CollectionScreenTest, AProfessionWithTwelveCardsOfWhichFiveAreObtainedShowsFiveOfTwelveAndItsBar) {
  std::vector<CardBaseVo*> cards = startingCards(2);
  ASSERT_GE(cards.size(), 12u);
  // Leaves exactly twelve: of 20 starting cards, for example, the last 8 would move away.
  for (std::size_t i = 12; i < cards.size(); ++i) cards[i]->profession = 7;  // no tab shows profession 7
  for (std::size_t i = 0; i < 5; ++i) gotCards().insert(cards[i]->ID);
  openBook();
  EXPECT_EQ(stand.text(tab(kProfession2Tab) + "/txtCount"), "5/12");
  EXPECT_FLOAT_EQ(tabFill(kProfession2Tab), 5.0f / 12.0f);
}

TEST_F(CollectionScreenTest, AGroupWithoutUnlockDataShowsZeroOfZeroAndAnEmptyBar) {
  for (CardBaseVo* card : startingCards(4)) card->profession = 7;
  openBook();
  EXPECT_EQ(stand.text(tab(kProfession4Tab) + "/txtCount"), "0/0");
  // With a total of 0 the share has no quotient, so the bar must read plainly 0.
  EXPECT_FLOAT_EQ(tabFill(kProfession4Tab), 0.0f);
  stand.click(tab(kProfession4Tab));
  EXPECT_FALSE(stand.isVisible(std::string(kCards) + "/Scroll View/Viewport/Content/card0"));
}

TEST_F(CollectionScreenTest, TheUpgradeToggleShowsTheSameCardUpgradedAndBackAndTheArrowsPage) {
  const std::vector<CardBaseVo*> cards = startingCards(1);
  openBook();
  // The second card has a neighbour on both sides, so the viewer can page forward to cards[2] and
  // back again.
  stand.click(std::string(kCards) + "/Scroll View/Viewport/Content/card1");
  ASSERT_TRUE(stand.isVisible(std::string(kCards) + "/detail"));
  EXPECT_EQ(detailCard(), cards[1]->ID);
  stand.click(std::string(kCards) + "/detail/togLevel");
  EXPECT_EQ(detailCard(), cards[1]->levelCard);
  stand.pressKey(SDLK_RIGHT);
  // Paging keeps the toggle: the next card comes up upgraded too, by its own levelCard.
  EXPECT_EQ(detailCard(), cards[2]->levelCard);
  stand.click(std::string(kCards) + "/detail/togLevel");
  EXPECT_EQ(detailCard(), cards[2]->ID);
  stand.click(std::string(kCards) + "/detail/btnPrev");
  EXPECT_EQ(detailCard(), cards[1]->ID);
  // The first Esc closes only the viewer and leaves the book open; the second closes the book.
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(stand.isVisible(std::string(kCards) + "/detail"));
  EXPECT_TRUE(bookShown());
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(bookShown());
}

TEST_F(CollectionScreenTest, ProfessionElevenHidesTheUpgradeToggleAndShowsBaseCardsEvenWithItOn) {
  const std::vector<CardBaseVo*> cards = startingCards(3);
  for (std::size_t i = 0; i < 3; ++i) cards[i]->profession = BaoluCardView::kNoUpgradeProfession;
  openBook();
  // The toggle is switched on with a profession 1 card, while it can still be seen, so that
  // profession 11 is then met with the upgrade on.
  stand.click(std::string(kCards) + "/Scroll View/Viewport/Content/card0");
  stand.click(std::string(kCards) + "/detail/togLevel");
  stand.pressKey(SDLK_ESCAPE);
  // The common tab stands for profession 11 here.
  auto* keys = stand.find(std::string(kCards) + "/mainTabGroup").GetComponent<ParamsSetInt>();
  // The map is keyed by the tab's index. The value is changed before the click that selects the
  // tab.
  keys->paramsMap[kCommonTab].value = BaoluCardView::kNoUpgradeProfession;
  stand.click(tab(kCommonTab));
  // Exactly three cards were moved to profession 11, so card2 is the last of them.
  stand.click(std::string(kCards) + "/Scroll View/Viewport/Content/card2");
  ASSERT_TRUE(stand.isVisible(std::string(kCards) + "/detail"));
  EXPECT_FALSE(stand.isVisible(std::string(kCards) + "/detail/togLevel"));
  EXPECT_EQ(detailCard(), cards[2]->ID);
  stand.pressKey(SDLK_ESCAPE);
  stand.click(tab(0));
  stand.click(std::string(kCards) + "/Scroll View/Viewport/Content/card0");
  EXPECT_TRUE(stand.isVisible(std::string(kCards) + "/detail/togLevel"));
  // The upgrade setting outlived the visit to profession 11: the first card opens upgraded without
  // another click on the toggle.
  EXPECT_EQ(detailCard(), startingCards(1)[0]->levelCard);
}

TEST_F(CollectionScreenTest, ItemsNeverObtainedAreVeiledAndEachMainTabShowsItsView) {
  const std::vector<CardBaseVo*> cards = startingCards(1);
  // Both states are set outright, so the test does not lean on what the boot left in the set.
  gotCards().insert(cards[0]->ID);
  gotCards().erase(cards[1]->ID);
  openBook();
  const std::string list = std::string(kCards) + "/Scroll View/Viewport/Content/";
  EXPECT_FALSE(stand.isVisible(list + "card0/imgUnknow"));
  EXPECT_TRUE(stand.isVisible(list + "card1/imgUnknow"));
  for (const auto& [tabIndex, view] : {std::pair{1, "magicWeaponView"}, std::pair{2, "drugView"}}) {
    // This is the book's own tab group, straight under the panel; the profession tabs sit in
    // another group of the same name inside cardView.
    stand.click("mainTabGroup/tab" + std::to_string(tabIndex));
    EXPECT_TRUE(stand.isVisible(view));
    EXPECT_FALSE(stand.isVisible(kCards));
    // A record never obtained reads "???" over its grey picture.
    EXPECT_EQ(stand.text(std::string(view) + "/Scroll View/Viewport/Content/item0/tex_info"), "???");
  }
}

}  // namespace
