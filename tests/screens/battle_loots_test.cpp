// The loot screen after a fight won on the battle screen, by pointer and keys: it stands over the
// whole fight; closing it leaves for the map after a plain fight and for the follow-up event after an
// event's fight; entries read their names with " X " and the count; money and items are taken at
// once; a card or magic weapon pick opens its dialog as often as it is closed, until a pick flies
// off and takes the entry with it; elixirs and magic weapons tell of themselves under the pointer;
// an item missing from the card table shows only its frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/multi_language_extensions.h"
#include "loot_stand.h"
#include "platform/input/action_scope.h"
#include "platform/scene/stage.h"
#include "screens/cards/card_ui.h"
#include "uikit/spiral_fly.h"

namespace loottest {
namespace {

using modules::battleloots::BattleLootsView;
using modules::battleloots::CardSelView;

constexpr std::int32_t kBossStory = 160;  // the story scene after the first boss

// The tests share one stand: the loot list is set through offer, clicks and keys go through loot,
// and the outcome is read from the model, the hero and the recorded screens and tips. A second
// offer replaces the first list, so row indices count from the latest one.
class BattleLootsTest : public LootStand {
 protected:
  // The fight is won during construction, so a test body starts with the loot screen already up
  // and a battle map current. A test about loot outside a fight has to close this screen first.
  BattleLootsTest() { winTheFight(); }

  std::string name(std::size_t entry) const { return loot.text(entryPath(entry) + "/tex_name"); }
  bool shows(const std::string& path) const { return loot.isVisible(path); }
  std::string lan(const char* key) const { return MultiLanguageExtensions::getCurrentLan(key); }
  // The flying copies of a pick on the interface root.
  static std::vector<engine::GameObject*> flights() {
    // Looks at the direct children of the interface root and recognises a flight by its SpiralFly
    // component. The pointers are borrowed from the scene and go stale once a flight ends, so call
    // this again after time has passed.
    std::vector<engine::GameObject*> found;
    for (const auto& child : engine::Stage::current().Find("gameroot/uiroot")->children())
      if (child->GetComponent<SpiralFly>()) found.push_back(child.get());
    return found;
  }
};

TEST_F(BattleLootsTest, StandsOverTheWholeFightAndClosingAfterAPlainFightGoesToTheMap) {
  ASSERT_NE(model().currentMapVo, nullptr);
  // A zero here is what makes closing lead to the map; with an event id in the field the same
  // close opens that event, so the expectations below hold for zero alone.
  ASSERT_EQ(model().currentMapVo->RandomEventBase, 0) << "the fight of the group is a plain one";
  EXPECT_TRUE(shows("frame/title")) << "the title of a fight's spoils while looting";
  EXPECT_FALSE(shows("frame/titleFound"));
  offer({entry(DropItemType::MONEY, 0, 12)});
  // The hero's money is compared as a difference, so the test doesn't depend on what the won fight
  // left: 12 offered must give before + 12.
  const std::int32_t before = hero().money;
  loot.click(entryPath(0));  // the pointer reaches the entry: nothing of the fight covers it
  EXPECT_EQ(hero().money, before + 12);
  EXPECT_FALSE(shows(entryPath(0))) << "a taken entry leaves the list";
  loot.screenshot("taken");
  // Drops what was recorded while the screen opened, so the counts below belong to the close.
  // Records read "show" or "hide" and a number: here 4 is the map, 5 the battle screen and 11 the
  // event.
  screens.clear();
  loot.click("frame/btn_close");
  loot.frames(2);
  EXPECT_EQ(model().battleTurnState, modules::battle::BattleTurnState::EXIT);
  EXPECT_EQ(std::ranges::count(screens, "show 4"), 1) << "the map is shown";
  // At least one hide is asked for, not exactly one, so a repeated hide of the battle screen
  // doesn't fail the test, while showing the map twice would.
  EXPECT_GE(std::ranges::count(screens, "hide 5"), 1) << "the battle screen goes";
  EXPECT_EQ(std::ranges::count(screens, "show 11"), 0) << "no event follows a plain fight";
  EXPECT_FALSE(ui.exists("BattleLootsPanel")) << "the loot screen is destroyed on closing";
  EXPECT_EQ(BattleLootsView::shown(), nullptr);
}

TEST_F(BattleLootsTest, ClosingAfterAnEventsFightOpensTheFollowUpEventAndEscClosesToo) {
  // A copy is changed, not the map's own record, so the plain fight's data stays as it was for
  // whatever else reads it.
  BattleMapBaseVo eventFight = *model().currentMapVo;
  eventFight.RandomEventBase = kBossStory;
  model().currentMapVo = &eventFight;
  screens.clear();
  loot.pressKey(SDLK_ESCAPE);
  loot.frames(2);
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(std::ranges::count(screens, "show 11"), 1) << "the follow-up event opens";
  EXPECT_EQ(std::ranges::count(screens, "show 4"), 0) << "not the map";
  ASSERT_EQ(lastShownArgs.size(), 1u);
  // any_cast needs the exact stored type: an id passed as another integer type would throw here
  // instead of comparing equal.
  EXPECT_EQ(std::any_cast<std::int32_t>(lastShownArgs[0]), kBossStory);
  EXPECT_FALSE(ui.exists("BattleLootsPanel"));
  // The model still points at the local copy, which dies with this test body while the game lives
  // on until the fixture is torn down, so the pointer is cleared first.
  model().currentMapVo = nullptr;
}

TEST_F(BattleLootsTest, AnEventsLootOutsideAFightShowsItsOwnTitleAndClosingLeavesNothing) {
  // Closing the fight's own loot brings the turn state to EXIT, and that state is the setting for
  // the second loot screen opened below.
  loot.click("frame/btn_close");
  loot.frames(2);
  ASSERT_EQ(model().battleTurnState, modules::battle::BattleTurnState::EXIT);
  // The loot goes into the model before the screen is asked for, since the command itself carries
  // no list.
  model().boots = {entry(DropItemType::MONEY, 0, 9)};
  kestrel::ui::ShowViewCmd(ModuleEnum::BattleLoots).execute();
  ASSERT_TRUE(game.runUntil([] { return BattleLootsView::shown() != nullptr; }));
  loot.frames(1);
  EXPECT_TRUE(shows("frame/titleFound")) << "the title of what was found on the way";
  EXPECT_FALSE(shows("frame/title"));
  EXPECT_EQ(name(0), lan("txt_tips_6") + " X 9");
  screens.clear();
  loot.click("frame/btn_close");
  loot.frames(2);
  // The whole record is compared, not counted: hiding the loot screen, number 16, must be the one
  // thing that happens, so an extra show or hide of anything fails.
  EXPECT_EQ(screens, std::vector<std::string>{"hide 16"}) << "the event goes on: no map, no fight left";
}

TEST_F(BattleLootsTest, EntriesReadTheirNameWithTheCountFromTwoOnAndAMissingItemShowsOnlyItsFrame) {
  const std::int32_t elixir = firstIDs(CardItemType::DRUG, 1).front();
  const std::string elixirName = name_LAN(BaseData::CardBaseMap.find(elixir)->second);
  // The third value is the count; the two picks also carry their choices as a fourth. Both picks
  // have counts above one, which shows that a pick's count stays out of its name.
  offer({entry(DropItemType::MONEY, 0, 3), entry(DropItemType::MONEY, 0, 1), entry(DropItemType::DRUG, elixir, 3),
         entry(DropItemType::STEALED, 0, 5),
         entry(DropItemType::CARD, 0, 3, firstIDs(CardItemType::CARD, 3)),
         entry(DropItemType::BOSS_ITEM, 0, 2, firstIDs(CardItemType::MAGIC_WEAPON, 2))});
  loot.screenshot("every kind");
  struct Case {
    std::size_t entry;
    std::string name;
    const char* icon;  // empty: the record's own
    const char* frame;
  };
  // Worked through for money: a count of 3 reads name + " X 3", a count of 1 the bare name.
  // Entries 4 and 5 have counts 3 and 2 and still read bare.
  for (const Case& c : {Case{0, lan("txt_tips_6") + " X 3", "ico_zd_tongbi", "bg_tishikuang_10"},
                        Case{1, lan("txt_tips_6"), "ico_zd_tongbi", "bg_tishikuang_10"},
                        Case{2, elixirName + " X 3", "", "bg_tishikuang_10"},
                        Case{3, lan("txt_tips_7") + " X 5", "ico_zd_tongbi", "bg_tishikuang_10"},
                        Case{4, lan("txt_tips_4"), "ico_zd_suiji", "bg_tishikuang_10"},
                        Case{5, lan("txt_tips_5"), "ico_zd_suijifabao", "bg_tishikuang_10_1"}}) {
    EXPECT_EQ(name(c.entry), c.name) << "entry " << c.entry;
    const auto& icon = *loot.find(entryPath(c.entry) + "/img_icon").GetComponent<engine::Image>();
    EXPECT_TRUE(shows(entryPath(c.entry) + "/img_icon")) << "entry " << c.entry;
    // Tests the first character, so the empty string of the elixir's row skips the sprite name;
    // that its icon is visible has been checked already.
    if (*c.icon) {
      EXPECT_EQ(icon.sprite->name, c.icon) << "entry " << c.entry;
    }
    EXPECT_EQ(loot.find(entryPath(c.entry) + "/bg").GetComponent<engine::Image>()->sprite->name, c.frame);
  }
  // This list has two entries after one of six, so row 2, filled a moment ago, must now hide. The
  // first count is 3 to show that a missing item's name stays empty and gets no " X 3".
  offer({entry(DropItemType::DRUG, 999999, 3), entry(DropItemType::MAGIC_WEAPON, 999998, 1)});
  for (const std::size_t missing : {0u, 1u}) {
    EXPECT_TRUE(shows(entryPath(missing))) << "an item missing from the card table keeps its frame";
    EXPECT_FALSE(shows(entryPath(missing) + "/img_icon"));
    EXPECT_EQ(name(missing), "");
  }
  EXPECT_FALSE(shows(entryPath(2))) << "entries past the list hide";
}

TEST_F(BattleLootsTest, ItemsAreTakenAtOnceAnElixirCountsAsObtainedAndTheirTipsShowUnderThePointer) {
  const std::int32_t elixir = firstIDs(CardItemType::DRUG, 1).front();
  const std::int32_t weapon = firstIDs(CardItemType::MAGIC_WEAPON, 1).front();
  // An elixir already counted as obtained would let the later check pass without the click, so it
  // is taken out first.
  obtained().erase(elixir);
  offer({entry(DropItemType::DRUG, elixir, 1), entry(DropItemType::MAGIC_WEAPON, weapon, 1),
         entry(DropItemType::MONEY, 0, 7)});
  const CardBaseVo& record = BaseData::CardBaseMap.find(weapon)->second;
  loot.pointAt(entryPath(1));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips.back(), name_LAN(record) + " | " + dec_LAN(record));
  screens.clear();
  loot.pointAt(entryPath(2));
  EXPECT_EQ(tips.size(), 1u) << "money has no tip";
  EXPECT_EQ(std::ranges::count(screens, "hide 7"), 1) << "leaving the weapon hides the tip";

  // Row 1 is taken before row 0 on purpose: rows keep their places when one goes, so row 0 is
  // still the elixir and row 2 still the money.
  loot.click(entryPath(1));
  EXPECT_NE(std::ranges::find(hero().magicWeapons, weapon), hero().magicWeapons.end());
  loot.click(entryPath(0));
  EXPECT_TRUE(obtained().contains(elixir)) << "an elixir taken counts as obtained";
  EXPECT_FALSE(shows(entryPath(0)));
  EXPECT_FALSE(shows(entryPath(1)));
  EXPECT_TRUE(shows(entryPath(2)));
}

TEST_F(BattleLootsTest, TheCardPickOpensTheSameDialogUntilACardIsPickedThenThePickFliesOffWithTheEntry) {
  const std::vector<std::int32_t> offered = firstIDs(CardItemType::CARD, 3);
  // The cards are forgotten first, so finding them again right after the dialog opens, before a
  // pick, proves that being offered is enough.
  for (const std::int32_t id : offered) obtained().erase(id);
  offer({entry(DropItemType::CARD, 0, 3, offered)});
  loot.click(entryPath(0));
  // openChoice gives null while no dialog is open. This pointer is kept to compare identity after
  // reopening, which tells a reused dialog from a newly built one.
  CardSelView* first = view().openChoice();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "cardSelView");
  for (const std::int32_t id : offered) EXPECT_TRUE(obtained().contains(id)) << "an offered card counts as obtained";
  EXPECT_TRUE(shows("cardSelView/bootGroup/item2"));
  EXPECT_EQ(loot.text("cardSelView/bootGroup/item1/tex_name"),
            name_LAN(BaseData::CardBaseMap.find(offered[1])->second));
  loot.screenshot("card pick");
  loot.click("cardSelView/btn_close");
  EXPECT_EQ(view().openChoice(), nullptr);
  EXPECT_TRUE(shows(entryPath(0))) << "closed without a pick, the entry stays";

  loot.click(entryPath(0));
  EXPECT_EQ(view().openChoice(), first) << "the same dialog opens again";
  const std::size_t deck = hero().myCards.size();
  // Items count from zero, so item1 is offered[1], the second card; it must land at the end of the
  // deck.
  loot.click("cardSelView/bootGroup/item1");
  EXPECT_EQ(view().openChoice(), nullptr);
  ASSERT_EQ(hero().myCards.size(), deck + 1);
  EXPECT_EQ(hero().myCards.back(), offered[1]);
  EXPECT_FALSE(shows(entryPath(0))) << "the picked entry leaves the list";
  const std::vector<engine::GameObject*> flying = flights();
  ASSERT_EQ(flying.size(), 1u) << "the pick flies off as a copy";
  EXPECT_NE(flying.front()->Find(CardSelView::kFlightEffect), nullptr) << "with its effect";
  EXPECT_EQ(modules::battle::ShownCard::of(flying.front()->GetComponent<modules::battle::CardUI>()->data).card->ID,
            offered[1]);
  // The position is copied now, because the flying object moves and is later destroyed. The copy
  // is still there at 0.5 seconds and gone by 0.5 + 0.7 = 1.2.
  const engine::Vector3 start = flying.front()->transform().position();
  loot.seconds(0.5);
  ASSERT_EQ(flights().size(), 1u);
  EXPECT_GT(flights().front()->transform().position().y, start.y) << "on its way to the top right";
  loot.seconds(0.7);
  EXPECT_TRUE(flights().empty()) << "the flight ends off the screen";
}

TEST_F(BattleLootsTest, TheMagicWeaponPickListsRecordItemsAndTakesThePickedWeapon) {
  const std::vector<std::int32_t> offered = firstIDs(CardItemType::MAGIC_WEAPON, 3);
  offer({entry(DropItemType::BOSS_ITEM, 0, 3, offered)});
  loot.click(entryPath(0));
  ASSERT_NE(view().openChoice(), nullptr);
  EXPECT_EQ(view().openChoice()->gameObject().name, "magicweaponSelView");
  EXPECT_EQ(loot.text("magicweaponSelView/bootGroup/item2/tex_name"),
            name_LAN(BaseData::CardBaseMap.find(offered[2])->second));
  loot.screenshot("weapon pick");
  // The third item is picked rather than the first, so a dialog that ignored the index and gave
  // offered[0] would fail.
  loot.click("magicweaponSelView/bootGroup/item2");
  EXPECT_NE(std::ranges::find(hero().magicWeapons, offered[2]), hero().magicWeapons.end());
  EXPECT_FALSE(shows(entryPath(0)));
}

TEST_F(BattleLootsTest, KeysFocusTheEntriesEnterTakesOrOpensEscClosesTheDialogThenTheScreen) {
  // One entry is taken at once and one opens a dialog, so the same Enter key is seen doing both.
  offer({entry(DropItemType::MONEY, 0, 4), entry(DropItemType::CARD, 0, 3, firstIDs(CardItemType::CARD, 3))});
  loot.pressKey(SDLK_TAB);
  // Fetched while no dialog is open, so this is the scope holding the loot entries; the same
  // pointer is used again after the money is taken.
  engine::ActionScope* scope = engine::ActionScope::topmost();
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->focused(), &loot.find(entryPath(0)));
  const std::int32_t before = hero().money;
  loot.pressKey(SDLK_RETURN);
  EXPECT_EQ(hero().money, before + 4);
  EXPECT_EQ(scope->focused(), &loot.find(entryPath(1))) << "the focus goes on to the next entry";
  loot.pressKey(SDLK_RETURN);
  ASSERT_NE(view().openChoice(), nullptr);
  // Emptied so that the check after Esc can demand no record at all, which shows the key stopped
  // at the dialog.
  screens.clear();
  loot.pressKey(SDLK_ESCAPE);
  EXPECT_EQ(view().openChoice(), nullptr) << "Esc closes the dialog first";
  EXPECT_TRUE(screens.empty()) << "and leaves the screen up";
  loot.pressKey(SDLK_RETURN);
  ASSERT_NE(view().openChoice(), nullptr) << "the focus stayed on the pick";
  loot.pressKey(SDLK_TAB);
  loot.pressKey(SDLK_RETURN);
  EXPECT_EQ(view().openChoice(), nullptr) << "Enter takes the focused card";
  // A dialog closed without a pick keeps its entry, so the hidden row is what shows that Enter
  // really took a card.
  EXPECT_FALSE(shows(entryPath(1)));
  loot.pressKey(SDLK_ESCAPE);
  loot.frames(2);
  EXPECT_FALSE(ui.exists("BattleLootsPanel")) << "then Esc closes the screen";
}

}  // namespace
}  // namespace loottest
