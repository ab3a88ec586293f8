// The fight's dialogs on the screen stand in the booted game: the pile viewer's titles by tag, its
// scrolling grid and the three ways to close it; the card choice from a list with its counter and
// confirm rules; the turn banner restarting within its 2 s; the run-end screen's verdict, marks and
// button.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/launch.h"
#include "battle/model/card_inst_vo.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/battle/card_draw_view.h"
#include "screens/battle/settlement_choice.h"
#include "screens/battle/standard_card_sel_component.h"
#include "screens/battle/turn_tip_ui.h"
#include "support/screen_stand.h"

namespace {

using engine::GameObject;
using modules::battle::BattleFailedView;
using modules::battle::CardDrawView;
using modules::battle::CardInstVo;
using modules::battle::CardList;
using modules::battle::StandardCardSelComponent;
using modules::battle::TurnTipUI;

// Boots the game as far as its start menu, hides that menu and hangs an empty object named host on
// the interface root. Each test puts one dialog under host and drives it through the screen stand,
// whose paths start at host, so no fight has to run.
class BattleDialogsTest : public ::testing::Test {
 protected:
  BattleDialogsTest() {
    app::launchGame();
    // The panel may take some frames to appear after launch, and it has to exist before it can be
    // hidden.
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    game.app.runFrames(2);
    host = GameObject::create("host", engine::Stage::current().Find("gameroot/uiroot"), GameObject::Kind::Interface);
    // Anchors at opposite corners with no extra size stretch host over its whole parent, so a
    // dialog inside it is laid out as on the full interface root.
    host->rectTransform()->anchorMin = {0, 0};
    host->rectTransform()->anchorMax = {1, 1};
    host->rectTransform()->sizeDelta = {0, 0};
  }

  // `count` fight cards of the first cards of the table.
  static CardList cards(std::size_t count) {
    CardList list;
    // Records of other item types are skipped, and the walk goes on without adding once the list
    // is full. A table with fewer cards than asked gives a shorter list, so tests that index into
    // it rely on the table being long enough.
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
      if (record.itemType == CardItemType::CARD && list.size() < count) list.push_back(CardInstVo::create(record));
    return list;
  }
  GameObject* fromTemplate(const char* name) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    return engine::instantiateTemplate(name, resolver, host);
  }

  // Member order matters: stand is built from game's app and renderer, so game must be declared
  // first. It is also destroyed last, after stand and after the members of derived fixtures.
  boottest::BootedGame game;
  GameObject* host = nullptr;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/host"};
};

TEST_F(BattleDialogsTest, ThePileViewerIsTitledByItsTagAndScrollsItsCards) {
  CardDrawView& view = CardDrawView::create(*host);
  stand.frames();
  // Creating the viewer does not show it; it waits for ShowWithData.
  EXPECT_FALSE(stand.isVisible("CardDrawView"));
  for (const char* tag : {CardDrawView::kDrawPile, CardDrawView::kDiscardPile, CardDrawView::kConsumedPile,
                          CardDrawView::kDeck}) {
    view.ShowWithData(cards(3), tag);
    stand.frames();
    const std::string key = std::string("ui_CardDrawView_") + tag;
    EXPECT_EQ(stand.text("CardDrawView/frame/title"), MultiLanguageExtensions::getCurrentLan(key)) << tag;
    EXPECT_EQ(stand.text("CardDrawView/frame/txtInfo"), MultiLanguageExtensions::getCurrentLan(key + "_info")) << tag;
    // The comparisons above would also pass if both sides were empty, so the title is checked for
    // having text at all.
    EXPECT_FALSE(stand.find("CardDrawView/frame/title").GetComponent<engine::Text>()->text.empty()) << tag;
  }
  // Shown again, the grid holds the new pile only: faces by card ID too.
  view.ShowWithData(std::vector<std::int32_t>{cards(1).front()->ID}, CardDrawView::kDeck);
  stand.frames();
  EXPECT_TRUE(stand.isVisible("CardDrawView/frame/scroll/grid/card0"));
  // The showing before this one had three cards. Asking whether card1 exists, not whether it is
  // visible, proves that the old faces were removed and not just hidden.
  EXPECT_FALSE(stand.exists("CardDrawView/frame/scroll/grid/card1"));

  view.ShowWithData(cards(20), CardDrawView::kDrawPile);
  stand.frames();
  stand.screenshot("twenty cards");
  EXPECT_TRUE(stand.isVisible("CardDrawView/frame/scroll/grid/card0"));
  // The last face is outside the scroll window at first, and isVisible counts that as not visible.
  // The scroll below has to turn both answers round.
  EXPECT_FALSE(stand.isVisible("CardDrawView/frame/scroll/grid/card19"));
  stand.scroll("CardDrawView/frame/scroll", {0, -30});
  // The scrolling gets a second to come to rest before the faces are looked at.
  stand.seconds(1);
  stand.screenshot("scrolled to the end");
  EXPECT_TRUE(stand.isVisible("CardDrawView/frame/scroll/grid/card19"));
  EXPECT_FALSE(stand.isVisible("CardDrawView/frame/scroll/grid/card0"));
  // A new showing starts at the top again.
  view.ShowWithData(cards(20), CardDrawView::kDiscardPile);
  stand.frames();
  // The viewer was left at the end of the list with card0 out of sight, so seeing it now shows
  // that the position was reset and not kept from the last showing.
  EXPECT_TRUE(stand.isVisible("CardDrawView/frame/scroll/grid/card0"));
}

TEST_F(BattleDialogsTest, ThePileViewerClosesByItsButtonByEscAndByAClickBesideIt) {
  CardDrawView& view = CardDrawView::create(*host);
  // The functions capture the fixture and run only inside this test. Each way gets a fresh showing
  // in the loop, because the one before has closed the viewer.
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"close button", [&] { stand.click("CardDrawView/btn_back"); }},
      {"Esc", [&] { stand.pressKey(SDLK_ESCAPE); }},
      {"click beside", [&] { stand.clickAt({40, 40}); }}};
  for (const auto& [way, close] : ways) {
    view.ShowWithData(cards(3), CardDrawView::kDrawPile);
    stand.frames();
    // A click on a card or on the paper keeps it open.
    stand.click("CardDrawView/frame/scroll/grid/card1");
    stand.click("CardDrawView/frame/title");
    ASSERT_TRUE(stand.isVisible("CardDrawView")) << way;
    close();
    EXPECT_FALSE(stand.isVisible("CardDrawView")) << way;
  }
}

// Drives the card choice as a player would, by clicking faces and buttons, and records what its
// owner hears. `picked` stays empty until a confirm answers, which tells no answer from an answer
// with no cards, and `closings` counts how often the dialog was disabled.
class StandardCardSelTest : public BattleDialogsTest {
 protected:
  StandardCardSelTest() {
    dialog = fromTemplate(StandardCardSelComponent::kTemplate)->GetComponent<StandardCardSelComponent>();
    dialog->OnDisableAction = [this] { ++closings; };
  }
  // The game, which goes after this fixture, hides the dialog as it ends.
  ~StandardCardSelTest() override {
    // Both callbacks capture this fixture and write to its members, which are gone by the time the
    // base class destroys the game. They are cleared here so that hiding the dialog then calls
    // neither. The reference tests false if the dialog itself has already gone.
    if (!dialog) return;
    dialog->OnDisableAction = nullptr;
    dialog->onSelConfirm = nullptr;
  }
  void open(const CardList& offered, int count) {
    // The offered cards are kept because cards() creates new instances on each call; the answer
    // has to be compared with the very cards that were shown.
    listed = offered;
    // An answer from an earlier showing must not pass for one from this showing, so it is dropped
    // before the dialog opens.
    picked.reset();
    dialog->onSelConfirm = [this](const CardList& cards) { picked = cards; };
    dialog->Show(offered, count);
    stand.frames();
  }
  void pick(int index) { stand.click("standardCardSelView/cardGroupView/frame/scroll/grid/card" + std::to_string(index)); }
  std::string counter() const { return stand.text("standardCardSelView/cardGroupView/txtCount"); }
  bool glows(int index) const {
    return stand.isVisible("standardCardSelView/cardGroupView/frame/scroll/grid/card" + std::to_string(index) +
                           "/eff_ui_select");
  }
  // The number of the pick on a face, or "" while it shows none.
  std::string pickNumber(int index) const {
    const std::string mark = "standardCardSelView/cardGroupView/frame/scroll/grid/card" + std::to_string(index) +
                             "/" + StandardCardSelComponent::kPickMarkName;
    // The text is read only while the mark is visible, so a number left on a hidden mark does not
    // count.
    return stand.isVisible(mark) ? stand.text(mark + "/txt") : "";
  }
  // This clicks whether or not the button is interactable, which lets tests prove that a disabled
  // confirm gives no answer.
  void confirm() { stand.click("standardCardSelView/cardGroupView/btn_confirm"); }
  bool canConfirm() const { return stand.isInteractable("standardCardSelView/cardGroupView/btn_confirm"); }
  bool isOpen() const { return stand.isVisible("standardCardSelView"); }

  engine::Ref<StandardCardSelComponent> dialog;
  CardList listed;
  std::optional<CardList> picked;
  int closings = 0;
};

TEST_F(StandardCardSelTest, FewerCardsThanTheCountAreConfirmedOnceAllArePicked) {
  open(cards(2), 3);
  // The limit is the smaller of the count asked for and the cards offered: min(3, 2) = 2, so the
  // counter ends in 2 and not in 3.
  EXPECT_EQ(counter(), "0/2");
  EXPECT_FALSE(canConfirm());
  pick(1);
  // With one of two picked the button is still disabled, so this click must leave `picked` empty.
  confirm();
  EXPECT_FALSE(picked);
  pick(0);
  EXPECT_EQ(counter(), "2/2");
  EXPECT_TRUE(glows(0) && glows(1));
  // The numbers follow the order of the clicks, not the place in the grid: card 1 was clicked
  // first and gets "1", card 0 gets "2".
  EXPECT_EQ(pickNumber(1), "1");  // not by colour alone: each pick is numbered
  EXPECT_EQ(pickNumber(0), "2");
  stand.screenshot("both picked");
  ASSERT_TRUE(canConfirm());
  confirm();
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, (CardList{listed[1], listed[0]}));  // in the order picked
  EXPECT_FALSE(isOpen());
  // Confirming closes the dialog as well, so the owner hears of one closing besides the answer.
  EXPECT_EQ(closings, 1);
}

TEST_F(StandardCardSelTest, WithOnePickAnotherCardMovesThePickAndThePickedCardUnpicks) {
  open(cards(4), 1);
  pick(0);
  // With a limit of one, a second card takes over the pick instead of being refused; the counter
  // stays at 1/1 and the glow and the number move from card 0 to card 2.
  pick(2);
  EXPECT_EQ(counter(), "1/1");
  EXPECT_FALSE(glows(0));
  EXPECT_EQ(pickNumber(0), "");
  EXPECT_TRUE(glows(2));
  EXPECT_EQ(pickNumber(2), "1");
  // Clicking the picked card itself takes the pick back, which leaves 0/1.
  pick(2);
  EXPECT_EQ(counter(), "0/1");
  EXPECT_FALSE(glows(2));
  pick(3);
  confirm();
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, CardList{listed[3]});
}

TEST_F(StandardCardSelTest, APickBeyondTheCountIsIgnoredAndTooFewCannotBeConfirmed) {
  open(cards(5), 2);
  pick(0);
  pick(1);
  // Unlike with a limit of one, a click beyond a limit of two or more replaces nothing: cards 0
  // and 1 stay picked.
  pick(2);
  EXPECT_EQ(counter(), "2/2");
  EXPECT_FALSE(glows(2));
  // Unpicking card 0 leaves card 1 alone and frees a place, which card 4 takes below. The answer
  // is therefore card 1, then card 4.
  pick(0);
  EXPECT_EQ(counter(), "1/2");
  EXPECT_FALSE(canConfirm());
  confirm();
  EXPECT_FALSE(picked);
  EXPECT_TRUE(isOpen());
  pick(4);
  confirm();
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, (CardList{listed[1], listed[4]}));
}

TEST_F(StandardCardSelTest, ACountOfZeroConfirmsWithNothingPicked) {
  open(cards(3), 0);
  EXPECT_EQ(counter(), "0/0");
  // A limit of zero is already reached, so the click picks nothing, while the button can be used
  // from the start.
  pick(1);
  EXPECT_EQ(counter(), "0/0");
  ASSERT_TRUE(canConfirm());
  confirm();
  // The answer has to arrive and be empty: the optional holds a value, and that value is a list
  // without cards.
  ASSERT_TRUE(picked);
  EXPECT_TRUE(picked->empty());
}

TEST_F(StandardCardSelTest, ClosingWithoutConfirmPicksNothingAndTellsTheOwner) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"exit button", [&] { stand.click("standardCardSelView/cardGroupView/btn_exit"); }},
      {"Esc", [&] { stand.pressKey(SDLK_ESCAPE); }},
      {"click beside", [&] { stand.clickAt({40, 40}); }}};
  for (const auto& [way, close] : ways) {
    // The count runs on through all three ways, so each pass compares with its own starting value.
    const int before = closings;
    open(cards(3), 1);
    pick(0);
    close();
    EXPECT_FALSE(isOpen()) << way;
    EXPECT_FALSE(picked) << way;
    // Exactly one more closing is expected; a way that disabled the dialog twice would fail here.
    EXPECT_EQ(closings, before + 1) << way;
  }
  // Each showing starts with nothing picked.
  open(cards(3), 1);
  // The last pass closed the dialog with card 0 picked, so a pick carried over would show as 1/1
  // and a glow on card 0.
  EXPECT_EQ(counter(), "0/1");
  EXPECT_FALSE(glows(0));
}

TEST_F(BattleDialogsTest, ANewBannerWithinTwoSecondsReplacesTheShownOneAndStartsItsTwoSecondsAgain) {
  auto* banner = fromTemplate("turnTip")->GetComponent<TurnTipUI>();
  stand.frames();
  // A fresh banner is hidden until it is given a state to play.
  EXPECT_FALSE(stand.isVisible("turnTip"));
  banner->PlayWithState(TurnTipUI::StateEnum::BATTLE_START);
  stand.seconds(1);
  EXPECT_TRUE(stand.isVisible("turnTip/img_fight"));
  banner->PlayWithState(TurnTipUI::StateEnum::MY_START);
  stand.frames();
  EXPECT_FALSE(stand.isVisible("turnTip/img_fight"));
  // The first banner started about 2.8 s ago and would have gone by now. Still seeing one proves
  // that the second call started the 2 s again; 0.3 s more makes about 2.1 s since that call, and
  // the banner is gone.
  stand.seconds(1.8);
  EXPECT_TRUE(stand.isVisible("turnTip/img_my_turn"));
  stand.seconds(0.3);
  EXPECT_FALSE(stand.isVisible("turnTip"));
  // A banner that has run out can be played again, and the image of its last state must not come
  // back with it.
  banner->PlayWithState(TurnTipUI::StateEnum::ENEMY_START);
  stand.seconds(0.5);
  EXPECT_TRUE(stand.isVisible("turnTip/img_enm_turn"));
  EXPECT_FALSE(stand.isVisible("turnTip/img_my_turn"));
}

// Shows the run-end screen for a chosen verdict and personality, against settlement rows of the
// test's own where a test calls useTable. The settlement table is static and outlives the test, so
// the fixture copies it first and puts it back at the end.
class RunEndScreenTest : public BattleDialogsTest {
 protected:
  RunEndScreenTest() : saved(BaseData::SettlementBaseMap) {}
  ~RunEndScreenTest() override { BaseData::SettlementBaseMap = saved; }

  static SettlementBaseVo row(std::int32_t id, bool victory, std::int32_t type, std::vector<std::int32_t> value,
                              std::int32_t sort, const std::string& keys) {
    SettlementBaseVo r;
    r.ID = id;
    r.victory = victory ? 1 : 0;
    r.type = type;
    r.value = std::move(value);
    r.sort = sort;
    r.title = keys + "_title";
    r.desc = keys + "_desc";
    return r;
  }
  // The order of `rows` becomes the order of the table, which decides between titles of equal
  // sort.
  void useTable(const std::vector<SettlementBaseVo>& rows) {
    BaseData::SettlementBaseMap.clear();
    for (const SettlementBaseVo& r : rows) BaseData::SettlementBaseMap.emplace(r.ID, r);
  }
  void show(bool victory, modules::battle::Personality personality) {
    // The screen takes the personality from the top info model and only the verdict from its
    // argument, so the model is set before Show. The view is created once and shown again by later
    // calls.
    ModulesManager::topInfo->model->personality = personality;
    if (!view) view = &BattleFailedView::create(*host);
    view->Show(kestrel::basic::Args{victory});
    stand.frames();
  }
  static std::string title(const char* keys) { return MultiLanguageExtensions::getCurrentLan(std::string(keys) + "_title"); }

  OrderedTable<std::int32_t, SettlementBaseVo> saved;
  BattleFailedView* view = nullptr;
};

TEST_F(RunEndScreenTest, ANegativeThresholdQualifiesAnAxisAtOrBelowIt) {
  struct Case {
    std::int32_t threshold;
    const char* shown;
  };
  for (const Case c : {Case{-3, "settlement_8"}, Case{-4, "settlement_11"}}) {
    // The second axis is -3. A threshold of -3 holds, since -3 <= -3, and sort 1 wins over 99. A
    // threshold of -4 does not hold, since -3 is above it, so the row with sort 99 is left to give
    // the title.
    useTable({row(1, false, 4, {c.threshold}, 1, "settlement_8"), row(2, false, 1, {0, 0}, 99, "settlement_11")});
    show(false, {5, -3, 0});
    EXPECT_EQ(stand.text("battleFailedView/txtAppraise"), title(c.shown)) << c.threshold;
  }
}

TEST_F(RunEndScreenTest, OfTwoQualifyingTitlesWithEqualSortTheFirstInTheTableWins) {
  // The table's order, not the IDs, decides: the later row has the smaller ID.
  useTable({row(7, false, 3, {5}, 2, "settlement_7"), row(3, false, 4, {-3}, 2, "settlement_9"),
            row(9, true, 3, {0}, 1, "settlement_2")});
  // Rows 7 and 3 both qualify with sort 2: the first axis reaches 5 and the second is at -3. Row 9
  // has the smaller sort but belongs to a won run, so it is out of the choice until the verdict is
  // a victory.
  show(false, {5, -3, 0});
  EXPECT_EQ(stand.text("battleFailedView/txtAppraise"), title("settlement_7"));
  EXPECT_TRUE(stand.isVisible("battleFailedView/tileFaild"));
  EXPECT_FALSE(stand.isVisible("battleFailedView/tileWin"));
  show(true, {5, -3, 0});
  EXPECT_EQ(stand.text("battleFailedView/txtAppraise"), title("settlement_2"));
  EXPECT_TRUE(stand.isVisible("battleFailedView/tileWin"));
  EXPECT_FALSE(stand.isVisible("battleFailedView/tileFaild"));
}

TEST_F(RunEndScreenTest, ThePersonalityShowsAMarkForItsSignAndItsSize) {
  // No rows are set here, so the titles come from the game's own table. Zero has no sign and
  // counts as positive: each axis shows its plus mark.
  show(false, {0, 0, 0});
  for (const char* axis : {"p0", "p1", "p2"}) {
    const std::string group = std::string("battleFailedView/") + axis;
    EXPECT_TRUE(stand.isVisible(group + "/p+")) << axis;
    EXPECT_FALSE(stand.isVisible(group + "/p-")) << axis;
    EXPECT_EQ(stand.text(group + "/txtScore"), "0") << axis;
  }
  show(false, {12, -40, 0});
  EXPECT_TRUE(stand.isVisible("battleFailedView/p1/p-"));
  EXPECT_FALSE(stand.isVisible("battleFailedView/p1/p+"));
  // The mark carries the sign and the text only the size, so -40 reads "40" beside the minus mark.
  EXPECT_EQ(stand.text("battleFailedView/p1/txtScore"), "40");
  EXPECT_EQ(stand.text("battleFailedView/p0/txtScore"), "12");
  EXPECT_FALSE(stand.text("battleFailedView/txtDesc").empty());
}

TEST_F(RunEndScreenTest, ItsButtonLeavesTheRunForTheStartMenu) {
  show(false, {1, 2, 3});
  stand.click("battleFailedView/btn_leave");
  // The menu's panel has existed since the boot and was only hidden, so being active is what shows
  // the return. Leaving the run may take some frames.
  EXPECT_TRUE(game.runUntil([] {
    auto* menu = ModulesManager::startMenu->getPanel();
    return menu && menu->gameObject().activeInHierarchy();
  }));
}

}  // namespace
