// The pick of one card of the deck on the screen stand in the booted game: the upgrade choice lists
// only cards that have an upgraded form and previews it, the plain pick shows the card alone, an
// owner's own list and preview, and the ways back out (by pointer and by keys).
#include <gtest/gtest.h>

#include <SDL.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/base_data.h"
#include "run/top_info_module.h"
#include "screens/cards/card_ui.h"
#include "screens/cards/my_card_sel_component.h"
#include "screens/booted_screen.h"

namespace {

using modules::battle::CardUI;
using modules::battle::MyCardSelComponent;

// Gives each test one dialog made from its template, two sample cards with an upgrade and two
// without, and a record of what the dialog reports back. A test sets the deck and the dialog's
// options first and then calls open.
class MyCardSelTest : public screentest::BootedScreen {
 protected:
  MyCardSelTest() {
    dialog = fromTemplate(MyCardSelComponent::kTemplate)->GetComponent<MyCardSelComponent>();
    // Counts each time the dialog goes away, so that tests can tell a confirmation from a closing.
    dialog->OnDisableAction = [this] { ++closings; };
    // Keeps the addresses of the cards, not copies, so the tests can check that the very records
    // of the card table were passed.
    dialog->onSelConfirm = [this](const CardBaseVo& current, const CardBaseVo& next) { confirmed = {&current, &next}; };
    // Walking the table in file order makes the same cards come up on each run.
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder()) {
      if (record.itemType != CardItemType::CARD) continue;
      // A card counts as upgradable only if its levelCard is above 0 and names a card in the
      // table. With levelCard 0, or an ID the table lacks, it is plain.
      const bool upgrades = record.levelCard > 0 && BaseData::CardBaseMap.contains(record.levelCard);
      auto& kind = upgrades ? upgradable : plain;
      // Two of each kind are enough for the tests. The pointers go into the card table, so they
      // hold only while its records stay in place.
      if (kind.size() < 2) kind.push_back(&record);
    }
  }
  // The game, which goes after this fixture, hides the dialog as it ends.
  ~MyCardSelTest() override {
    if (!dialog) return;
    // Both callbacks capture this fixture. Left in place, the hiding at the game's end would call
    // into members that are already destroyed.
    dialog->OnDisableAction = nullptr;
    dialog->onSelConfirm = nullptr;
  }

  // Replaces the whole deck. The model stores card IDs, so the dialog has to find the records
  // again by ID.
  void deck(const std::vector<const CardBaseVo*>& cards) {
    auto& myCards = ModulesManager::topInfo->model->myCards;
    myCards.clear();
    for (const CardBaseVo* card : cards) myCards.push_back(card->ID);
  }
  void open() {
    dialog->show();
    stand.frames();
  }
  // Faces are numbered from 0 in list order, so face(1) is the second card listed, not necessarily
  // the second of the deck.
  static std::string face(int index) { return "myCardSelView/cardGroupView/frame/scroll/grid/card" + std::to_string(index); }
  // The record a face shows, or null.
  const CardBaseVo* shown(const std::string& path) const {
    const auto* item = stand.find(path).GetComponent<CardUI>();
    // The pointer form of any_cast gives null instead of throwing when the face holds no data or
    // another type, so such a face reads as showing no card.
    const auto* card = item ? std::any_cast<const CardBaseVo*>(&item->data) : nullptr;
    return card && stand.isVisible(path) ? *card : nullptr;
  }
  std::vector<const CardBaseVo*> listedFaces() const {
    std::vector<const CardBaseVo*> faces;
    // Stops at the first number without an object. Faces that exist but are hidden are skipped, so
    // they do not count as listed.
    for (int i = 0; stand.exists(face(i)); ++i)
      if (const CardBaseVo* card = shown(face(i))) faces.push_back(card);
    return faces;
  }
  bool confirming() const { return stand.isVisible("myCardSelView/confirmView"); }
  // Stays true while the confirm view is up, since that view lies inside the dialog.
  bool isOpen() const { return stand.isVisible("myCardSelView"); }

  engine::Ref<MyCardSelComponent> dialog;
  std::vector<const CardBaseVo*> upgradable, plain;
  // Empty until the dialog confirms, then the chosen card and the one previewed as its next form.
  std::optional<std::pair<const CardBaseVo*, const CardBaseVo*>> confirmed;
  int closings = 0;
};

TEST_F(MyCardSelTest, TheUpgradeChoiceListsOnlyCardsWithAnUpgradeAndPreviewsTheirUpgradedForm) {
  // The deck below uses both samples of each kind, so the card table must have supplied them.
  ASSERT_EQ(upgradable.size(), 2u);
  ASSERT_EQ(plain.size(), 2u);
  // Plain and upgradable cards alternate, so the result shows both that the plain ones are left
  // out and that the rest keep the deck's order.
  deck({plain[0], upgradable[0], plain[1], upgradable[1]});
  dialog->state = MyCardSelComponent::kUpgradePick;
  dialog->hideWithoutNextID = true;
  open();
  EXPECT_EQ(listedFaces(), (std::vector{upgradable[0], upgradable[1]}));
  EXPECT_FALSE(confirming());
  stand.screenshot("upgradable cards");

  // Of the four cards in the deck two are listed, so the second face is upgradable[1], the deck's
  // fourth card.
  stand.click(face(1));
  ASSERT_TRUE(confirming());
  // The lookup cannot miss, because the fixture took only cards whose levelCard is in the table.
  const CardBaseVo& upgraded = BaseData::CardBaseMap.at(upgradable[1]->levelCard);
  EXPECT_EQ(shown("myCardSelView/confirmView/card_cur"), upgradable[1]);
  EXPECT_EQ(shown("myCardSelView/confirmView/card_next"), &upgraded);
  EXPECT_TRUE(stand.isVisible("myCardSelView/confirmView/arrow"));
  stand.screenshot("upgrade preview");
  stand.click("myCardSelView/confirmView/btn_confirm");
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(*confirmed, std::pair(upgradable[1], &upgraded));
  // The owner closes it.
  EXPECT_TRUE(isOpen());
  // Confirming only reports the choice. The dialog stays open until its owner hides it.
  EXPECT_EQ(closings, 0);
}

TEST_F(MyCardSelTest, ThePlainPickListsTheWholeDeckAndShowsTheCardAlone) {
  deck({plain[0], upgradable[0], plain[1]});
  dialog->state = MyCardSelComponent::kPlainPick;
  open();
  // The card with an upgrade sits between two without, and all three must come in deck order.
  EXPECT_EQ(listedFaces(), (std::vector{plain[0], upgradable[0], plain[1]}));
  stand.click(face(1));
  ASSERT_TRUE(confirming());
  EXPECT_EQ(shown("myCardSelView/confirmView/card_cur"), upgradable[0]);
  EXPECT_FALSE(stand.isVisible("myCardSelView/confirmView/card_next"));
  EXPECT_FALSE(stand.isVisible("myCardSelView/confirmView/arrow"));
  stand.screenshot("plain pick");
  stand.click("myCardSelView/confirmView/btn_confirm");
  ASSERT_TRUE(confirmed);
  // In this state the test relies only on the first card of the pair, since no next form is shown.
  EXPECT_EQ(confirmed->first, upgradable[0]);
}

TEST_F(MyCardSelTest, AnOwnersListAndPreviewComeBeforeTheDeckAndACardWithoutUpgradePreviewsItself) {
  // The deck holds only upgradable cards and the owner's list only plain ones, so the faces show
  // without doubt which of the two was used.
  deck({upgradable[0], upgradable[1]});
  dialog->state = MyCardSelComponent::kUpgradePick;
  dialog->hideWithoutNextID = true;  // for the deck only
  dialog->customDataList = std::vector{plain[1], plain[0]};
  open();
  // Neither card has an upgrade, yet both are listed: the filter set above does not touch an
  // owner's list.
  EXPECT_EQ(listedFaces(), (std::vector{plain[1], plain[0]}));
  stand.click(face(0));
  EXPECT_EQ(shown("myCardSelView/confirmView/card_next"), plain[1]);

  // Shown again it keeps what its owner set, with a preview of the owner's.
  stand.click("myCardSelView/confirmView/btn_exit");
  // Answers with upgradable[1] for whatever card is asked about. plain[0] would otherwise preview
  // itself, so this result can only come from the owner's function.
  dialog->getNextCardAction = [this](const CardBaseVo&) { return upgradable[1]; };
  open();
  // The owner's list was not set again, so the second face is still plain[0].
  stand.click(face(1));
  EXPECT_EQ(shown("myCardSelView/confirmView/card_cur"), plain[0]);
  EXPECT_EQ(shown("myCardSelView/confirmView/card_next"), upgradable[1]);
  stand.click("myCardSelView/confirmView/btn_confirm");
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(*confirmed, std::pair(plain[0], upgradable[1]));
}

TEST_F(MyCardSelTest, BackingOutLeavesTheConfirmViewFirstThenClosesAndTellsTheOwner) {
  deck({plain[0], plain[1]});
  // The ways out of the confirm view and those out of the list are paired by index, so both tables
  // need the same length and order.
  const std::vector<std::pair<const char*, std::function<void()>>> leaveConfirm{
      {"its exit", [&] { stand.click("myCardSelView/confirmView/btn_exit"); }},
      {"Esc", [&] { stand.pressKey(SDLK_ESCAPE); }},
      {"click beside", [&] { stand.clickAt({40, 40}); }}};
  const std::vector<std::pair<const char*, std::function<void()>>> close{
      {"list's exit", [&] { stand.click("myCardSelView/cardGroupView/btn_exit"); }},
      {"Esc", [&] { stand.pressKey(SDLK_ESCAPE); }},
      {"click beside", [&] { stand.clickAt({40, 40}); }}};
  for (std::size_t i = 0; i < leaveConfirm.size(); ++i) {
    // The same dialog is opened in each round and the count is not reset, so each round compares
    // with its own start.
    const int before = closings;
    open();
    stand.click(face(0));
    ASSERT_TRUE(confirming());
    // The first step back may only leave the confirm view. The same Esc or click beside then
    // closes the list, because by then the list is what is in front.
    leaveConfirm[i].second();
    EXPECT_FALSE(confirming()) << leaveConfirm[i].first;
    EXPECT_TRUE(isOpen()) << leaveConfirm[i].first;
    close[i].second();
    EXPECT_FALSE(isOpen()) << close[i].first;
    EXPECT_EQ(closings, before + 1) << close[i].first;
  }
  // Backing out in any of these ways must not report a choice.
  EXPECT_FALSE(confirmed);
}

TEST_F(MyCardSelTest, KeysPickAndConfirm) {
  deck({plain[0], plain[1]});
  open();
  // The first Tab focuses the first face and the second Tab the next one, so Enter picks plain[1].
  stand.pressKey(SDLK_TAB);
  stand.pressKey(SDLK_TAB);
  stand.pressKey(SDLK_RETURN);
  ASSERT_TRUE(confirming());
  EXPECT_EQ(shown("myCardSelView/confirmView/card_cur"), plain[1]);
  // Enter with nothing focused in the confirm view confirms.
  stand.pressKey(SDLK_RETURN);
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->first, plain[1]);
}

TEST_F(MyCardSelTest, AChoiceThatMustBeMadeOffersNoWayBack) {
  deck({plain[0], plain[1]});
  // Together these two flags take away the exits of both views, and Esc and a click beside must
  // then do nothing as well.
  dialog->canClose = false;
  dialog->canReturn = false;
  open();
  EXPECT_FALSE(stand.isVisible("myCardSelView/cardGroupView/btn_exit"));
  for (const auto& leave : std::vector<std::function<void()>>{[&] { stand.pressKey(SDLK_ESCAPE); },
                                                               [&] { stand.clickAt({40, 40}); }}) {
    // The dialog is checked after each attempt, so a failure is not hidden by the attempt that
    // follows.
    leave();
    EXPECT_TRUE(isOpen());
  }
  stand.click(face(1));
  EXPECT_FALSE(stand.isVisible("myCardSelView/confirmView/btn_exit"));
  stand.pressKey(SDLK_ESCAPE);
  stand.clickAt({40, 40});
  // The confirm view must hold too: neither Esc nor the click may lead back to the list.
  EXPECT_TRUE(confirming());
  stand.click("myCardSelView/confirmView/btn_confirm");
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->first, plain[1]);
  // The refused attempts must not have told the owner of a closing either.
  EXPECT_EQ(closings, 0);
}

}  // namespace
