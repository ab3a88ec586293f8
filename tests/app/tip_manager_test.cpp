// The tip layer in the booted game, through the pointer on the screen stand: where the common tip
// stands beside the pointer, whose tip "HideCommTipForInstance" hides, flash tips on their own
// clocks and the confirmation box's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "frame/commands.h"
#include "frame/tip_commands.h"
#include "platform/input/event_system.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "run/setting_module.h"
#include "run/top_info_module.h"
#include "screens/card_skill_tip_item.h"
#include "screens/cards/card_ui.h"
#include "screens/comm_tip_item.h"
#include "screens/tip_manager_module.h"
#include "support/screen_stand.h"

namespace {

using modules::tipmanager::TipManagerEvent;
using modules::tipmanager::TipManagerPanel;

// Drives the tip layer through global events and alert commands, then reads the result through the
// stand, which looks under the TipManager object. A test that needs something outside the layer
// points the stand elsewhere and back again.
class TipManagerTest : public ::testing::Test {
 protected:
  TipManagerTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return panel() != nullptr; }));
  }

  // Null until the module and its panel exist and the panel is active, so the constructor waits on
  // it. The other helpers use the result unchecked.
  static TipManagerPanel* panel() {
    auto* p = ModulesManager::tipManager ? ModulesManager::tipManager->getPanel() : nullptr;
    return p && p->gameObject().activeInHierarchy() ? dynamic_cast<TipManagerPanel*>(p) : nullptr;
  }
  static kestrel::basic::EventDispatcher& global() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

  // Moves the pointer to a point of the screen, in pixels from the top left.
  void pointTo(engine::Vector2 screen) {
    // The injected move takes effect as frames run, so both the pointer and the tip that follows
    // it are up to date only after these.
    engine::EventSystem::current().injectPointerMove(screen);
    stand.frames(2);
  }
  // The tip's rectangle and the pointer, both in interface units of the tip layer.
  static engine::Rect tipRect() {
    // Corner 0 is the lower left and corner 2 the upper right, which is all a rectangle needs. y
    // grows upward here, so the result's y is the tip's bottom edge.
    engine::Vector2 corners[4];
    panel()->gameObject().Find("commTip")->rectTransform()->GetWorldCorners(corners);
    const engine::Vector2 low = layerPoint(corners[0]), high = layerPoint(corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  static engine::Vector2 pointer() { return layerPoint(engine::EventSystem::current().pointerWorldPosition()); }
  // Tips and pointer are brought into the layer's own units, so distances such as 30 can be
  // compared whatever the scale of the screen.
  static engine::Vector2 layerPoint(engine::Vector2 world) { return panel()->transform().InverseTransformPoint(world); }

  // The open copies of a tip template ("flashTip", "alertTip"), in the order they were made.
  std::vector<engine::GameObject*> copiesOf(const std::string& name) const {
    // Copies carry the template's name, "#" and a suffix. The pointers hold only as long as the
    // copies live, so tests that run on past a copy's end keep its name instead.
    std::vector<engine::GameObject*> copies;
    for (const auto& child : panel()->gameObject().children())
      if (child->name.rfind(name + "#", 0) == 0 && child->activeSelf()) copies.push_back(child.get());
    return copies;
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/TipManager"};
};

TEST_F(TipManagerTest, TheCommonTipStandsBelowLeftOfThePointerAndFlipsNearTheLeftAndBottomEdges) {
  struct Case {
    engine::Vector2 screen;  // pixels from the top left of the 1920x1080 screen
    bool right, above;
  };
  // Shown once only: in the loop the pointer moves and the same tip has to follow it and choose
  // its side anew.
  global().DispatchEvent(TipManagerEvent::ShowCommTip,
                         kestrel::basic::Args{std::string("剑意"), std::string("每点剑意使攻击伤害提高1点。")});
  // Each edge is tried alone and then left and bottom together. The points near the right and top
  // edges expect no flip, since the usual place, below left, already leads away from them.
  for (const Case& c : {Case{{960, 540}, false, false}, Case{{50, 540}, true, false}, Case{{1870, 540}, false, false},
                        Case{{960, 1030}, false, true}, Case{{50, 1030}, true, true}, Case{{1900, 20}, false, false}}) {
    pointTo(c.screen);
    ASSERT_TRUE(stand.isVisible("commTip"));
    const engine::Rect tip = tipRect();
    const engine::Vector2 at = pointer();
    const std::string where = std::to_string(c.screen.x) + "," + std::to_string(c.screen.y);
    // The gap is 30 units between the pointer and the tip's nearer edge: the tip's left edge when
    // it stands to the right, its right edge when it stands to the left.
    if (c.right)
      EXPECT_NEAR(tip.x, at.x + 30, 0.5) << where;
    else
      EXPECT_NEAR(tip.x + tip.width, at.x - 30, 0.5) << where;
    // In the layer y grows upward, the reverse of the screen pixels above: a tip above the pointer
    // has its bottom edge 30 higher, one below has its top edge 30 lower.
    if (c.above)
      EXPECT_NEAR(tip.y, at.y + 30, 0.5) << where;
    else
      EXPECT_NEAR(tip.y + tip.height, at.y - 30, 0.5) << where;
  }
  stand.screenshot("tip_near_the_corner");
}

TEST_F(TipManagerTest, ALongTextIsAtMost240WideAndGrowsDownwardByItsLines) {
  pointTo({960, 540});
  global().DispatchEvent(TipManagerEvent::ShowCommTip, kestrel::basic::Args{std::string("护体"), std::string("短")});
  stand.frames(1);
  // The short tip gives the height to compare with, taken before the long text replaces it in the
  // same tip.
  const engine::Rect shortTip = tipRect();
  EXPECT_LT(shortTip.width, 240);
  const std::string longText =
      "Poison: at the start of its turn the target takes damage equal to the poison, then it drops by 1.";
  global().DispatchEvent(TipManagerEvent::ShowCommTip, kestrel::basic::Args{std::string("Poison"), longText});
  stand.frames(1);
  const engine::Rect longTip = tipRect();
  EXPECT_FLOAT_EQ(longTip.width, 240);
  EXPECT_GT(longTip.height, shortTip.height + 40) << "the wrapped lines add to the 90 units of title and margins";
  // The height is that of the wrapped text plus a fixed 90: a text 60 units high would make a tip
  // of 150.
  EXPECT_NEAR(longTip.height, stand.find("commTip/txt_info").GetComponent<engine::Text>()->preferredHeight() + 90, 0.5);
  stand.screenshot("long_tip");
}

TEST_F(TipManagerTest, ATitleWiderThanItsShortTextWidensTheTip) {
  pointTo({960, 540});
  global().DispatchEvent(TipManagerEvent::ShowCommTip,
                         kestrel::basic::Args{std::string("Soul-Binding Talisman Case"), std::string("Guard.")});
  stand.frames(1);
  const float title = stand.find("commTip/txt_name").GetComponent<engine::Text>()->preferredWidth();
  // Makes sure that the title really passes the 240 limit that holds for the text; with a narrower
  // title the next check would prove little.
  EXPECT_GT(title, 240) << "the title is the wider of the two";
  EXPECT_GE(tipRect().width, title) << "the title runs past the tip's paper";
}

TEST_F(TipManagerTest, HideForAnInstanceHidesOnlyTheTipOfItsOwner) {
  pointTo({960, 540});
  // The optional third entry is the id of the tip's owner, kept in commTipTarget.
  global().DispatchEvent(TipManagerEvent::ShowCommTip, kestrel::basic::Args{std::string("a"), std::string("owned"), 7});
  EXPECT_EQ(panel()->commTipTarget, 7);
  global().DispatchEvent(TipManagerEvent::ShowCommTip,
                         kestrel::basic::Args{std::string("b"), std::string("keeps the owner")});
  EXPECT_EQ(panel()->commTipTarget, 7) << "a tip without an owner leaves the owner as it was";
  // 0 is what commTipTarget holds when nobody owns the tip, so it must not pass for a match. 8 is
  // simply another id, and -7 shows that the sign counts.
  for (int other : {0, 8, -7}) {
    global().DispatchEvent(TipManagerEvent::HideCommTipForInstance, other);
    EXPECT_TRUE(stand.isVisible("commTip")) << other;
    EXPECT_EQ(panel()->commTipTarget, 7) << other;
  }
  global().DispatchEvent(TipManagerEvent::HideCommTipForInstance, 7);
  EXPECT_FALSE(stand.isVisible("commTip"));
  // Hiding also forgets the owner, so a later hide for 7 has no tip of its own to match.
  EXPECT_EQ(panel()->commTipTarget, 0);
}

TEST_F(TipManagerTest, EntriesThatAreNotTextsShowEmptyAndHidingTheModuleKeepsTheLayer) {
  pointTo({960, 540});
  // The title entry is a number where a text is expected. It shows as empty, and the text after it
  // is still shown.
  global().DispatchEvent(TipManagerEvent::ShowCommTip, kestrel::basic::Args{42, std::string("info")});
  EXPECT_EQ(stand.text("commTip/txt_name"), "");
  EXPECT_EQ(stand.text("commTip/txt_info"), "info");
  kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
  stand.frames(1);
  EXPECT_FALSE(stand.isVisible("commTip"));
  ASSERT_NE(panel(), nullptr) << "the layer stays over every screen";
}

TEST_F(TipManagerTest, ATipItemShowsItsTipWhileThePointerIsOverItAndWhileItIsShown) {
  // Leaving by the pointer, by hiding the item (a map node pressed into a fight) or by destroying it.
  for (const char* leave : {"pointer", "hide", "destroy"}) {
    // Made beside the tip layer, under the layer's parent, as an ordinary part of a screen would
    // be. That is why the stand switches to uiroot to point at it and back to read the tip.
    engine::GameObject& item =
        *engine::GameObject::create("seal", panel()->gameObject().parent(), engine::GameObject::Kind::Interface);
    item.rectTransform()->setSize({200, 200});
    item.AddComponent<engine::Image>();
    auto* tipItem = item.AddComponent<modules::tipmanager::CommTipItem>();
    tipItem->title = "云峰";
    tipItem->info = "宗门的印记。";
    stand.lookUnder("gameroot/uiroot");
    stand.pointAt("seal");
    stand.lookUnder("gameroot/uiroot/TipManager");
    EXPECT_TRUE(stand.isVisible("commTip")) << leave;
    EXPECT_EQ(stand.text("commTip/txt_name"), "云峰");
    EXPECT_EQ(stand.text("commTip/txt_info"), "宗门的印记。");
    // Comparing with a string_view compares the characters; two bare `const char*` would compare
    // addresses.
    if (leave == std::string_view("pointer")) pointTo({100, 100});
    if (leave == std::string_view("hide")) item.SetActive(false);
    // The item goes in every round, so the next round's "seal" is the only one the stand can find.
    engine::Destroy(&item);
    game.app.runFrames(2);
    EXPECT_FALSE(stand.isVisible("commTip")) << leave;
    // Takes the pointer away from where the next item will appear, so that pointing at it is a
    // fresh entry.
    pointTo({100, 100});
  }
}

TEST_F(TipManagerTest, TwoFlashTipsRiseAndFadeEachOnItsOwnClock) {
  global().DispatchEvent(TipManagerEvent::ShowFlashTip, "first");
  // Sets the two tips a second apart, and every later check relies on that gap.
  stand.seconds(1);
  global().DispatchEvent(TipManagerEvent::ShowFlashTip, "second");
  stand.frames(1);
  std::vector<engine::GameObject*> tips = copiesOf("flashTip");
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(stand.text(tips[0]->name + "/txt_info"), "first");
  EXPECT_EQ(stand.text(tips[1]->name + "/txt_info"), "second");
  // The names are copied because the first tip is destroyed before the test ends; looking up by
  // name stays valid, a pointer would not.
  const std::string first = tips[0]->name, second = tips[1]->name;
  auto alpha = [&](const std::string& name) { return stand.find(name).GetComponent<engine::CanvasGroup>()->alpha; };
  auto height = [&](const std::string& name) { return stand.find(name).transform().localPosition().y; };
  // The second tip has only just appeared, so its height is where a tip stands before it begins to
  // rise.
  const float restingHeight = height(second);

  // The first tip is now about 2.25 s old and the second about 1.25 s, so only the first has begun
  // to move and fade.
  stand.seconds(1.25);  // the first is half through its fade, the second still shows
  EXPECT_GT(alpha(first), 0.2f);
  EXPECT_LT(alpha(first), 0.8f);
  EXPECT_GT(height(first), restingHeight);
  EXPECT_FLOAT_EQ(alpha(second), 1);
  EXPECT_FLOAT_EQ(height(second), restingHeight);
  stand.screenshot("first_rising_over_second");

  // The ages are now about 3.25 s and 2.25 s: the second is where the first was one step ago.
  stand.seconds(1);  // the first has faded out, the second is fading
  EXPECT_FLOAT_EQ(alpha(first), 0);
  EXPECT_GT(alpha(second), 0.2f);
  EXPECT_LT(alpha(second), 0.8f);

  // At about 3.75 s the first tip is removed altogether, not just transparent, while the second,
  // at about 2.75 s, is still there.
  stand.seconds(0.5);  // the first is gone
  EXPECT_FALSE(stand.exists(first));
  EXPECT_TRUE(stand.exists(second));
  stand.seconds(1);
  EXPECT_TRUE(copiesOf("flashTip").empty());
}

TEST_F(TipManagerTest, AnAlertAnswersItsButtonThroughItsOwnCallbackAndCloses) {
  struct Case {
    const char* info;
    const char* button;
    bool answer;
  };
  for (const Case& c : {Case{"", "btn_ok", true}, Case{"This cannot be undone.", "btn_cancel", false}}) {
    std::vector<bool> answers;
    // The callback writes to `answers` by reference, so the box must be answered within the same
    // round, while that list still exists.
    modules::tipmanager::ShowAlertCmd("Clear Save", c.info, [&](bool yes) { answers.push_back(yes); }).execute();
    stand.frames(1);
    const std::vector<engine::GameObject*> open = copiesOf("alertTip");
    ASSERT_EQ(open.size(), 1u);
    const std::string alert = open[0]->name;
    EXPECT_EQ(stand.text(alert + "/box/txt_name"), "Clear Save");
    EXPECT_EQ(stand.isVisible(alert + "/box/txt_info"), *c.info != '\0')
        << "an alert without a text shows its title only";
    stand.screenshot(c.button);
    stand.click(alert + "/" + c.button);
    // The answer is there as soon as the click returns; the closing of the box is checked a frame
    // later.
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.button;
    stand.frames(1);
    EXPECT_TRUE(copiesOf("alertTip").empty());
  }
}

TEST_F(TipManagerTest, SeveralAlertsAnswerEachTheirOwnAndOneWithoutCallbackJustCloses) {
  std::vector<std::string> answers;
  modules::tipmanager::ShowAlertCmd("one", "", [&](bool yes) {
    answers.push_back(std::string("one ") + (yes ? "ok" : "cancel"));
  }).execute();
  modules::tipmanager::ShowAlertCmd("two", "", [&](bool yes) {
    answers.push_back(std::string("two ") + (yes ? "ok" : "cancel"));
  }).execute();
  // A null callback is allowed: the box still closes on its button, and there is nobody to tell.
  modules::tipmanager::ShowAlertCmd("three", "", nullptr).execute();
  stand.frames(1);
  std::vector<engine::GameObject*> open = copiesOf("alertTip");
  ASSERT_EQ(open.size(), 3u);
  const std::string one = open[0]->name, two = open[1]->name, three = open[2]->name;
  // The boxes are answered from the last opened to the first. "three" leaves no entry, so the
  // answers read two, then one, each with its own title.
  stand.click(three + "/btn_ok");
  stand.click(two + "/btn_cancel");
  stand.click(one + "/btn_ok");
  EXPECT_EQ(answers, (std::vector<std::string>{"two cancel", "one ok"}));
  stand.frames(1);
  EXPECT_TRUE(copiesOf("alertTip").empty());
}

TEST_F(TipManagerTest, EscCancelsOnlyTheTopmostBox) {
  std::vector<std::string> answers;
  for (const char* title : {"lower", "upper"})
    modules::tipmanager::ShowAlertCmd(title, "", [&answers, title](bool yes) {
      answers.push_back(std::string(title) + (yes ? " ok" : " cancel"));
    }).execute();
  stand.frames(1);
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_EQ(answers, std::vector<std::string>{"upper cancel"});
  // One frame lets the upper box close before the boxes are counted; the next Escape then belongs
  // to the lower one.
  stand.frames(1);
  ASSERT_EQ(copiesOf("alertTip").size(), 1u);
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_EQ(answers, (std::vector<std::string>{"upper cancel", "lower cancel"}));
}

TEST_F(TipManagerTest, TheBoxesButtonsReadInTheLanguageChosen) {
  struct Case {
    int lanID;
    const char *ok, *cancel, *title, *info;
  };
  for (const Case& c : {Case{0, "确定", "取消", "清除存档", "清除后无法恢复，确定吗？"},
                        Case{1, "確定", "取消", "清除存檔", "清除後無法恢復，確定嗎？"},
                        Case{2, "OK", "Cancel", "Clear Save", "A cleared run cannot be restored. Clear it?"}}) {
    // The language is set before the box opens, so its buttons are filled in the new language.
    ModulesManager::setting->logic->changeOrLoadLanID(c.lanID);
    modules::tipmanager::ShowAlertCmd(c.title, c.info, nullptr).execute();
    pointTo({700, 300});
    global().DispatchEvent(TipManagerEvent::ShowCommTip,
                           kestrel::basic::Args{std::string(c.title), std::string(c.info)});
    stand.frames(1);
    // Takes the newest box, so one from the round before that is still closing cannot be mistaken
    // for it.
    const std::string alert = copiesOf("alertTip").back()->name;
    EXPECT_EQ(stand.text(alert + "/btn_ok/txt"), c.ok);
    EXPECT_EQ(stand.text(alert + "/btn_cancel/txt"), c.cancel);
    stand.screenshot("alert_" + std::to_string(c.lanID));
    stand.click(alert + "/btn_cancel");
  }
}

// A card face on the screen at `x` (interface units from the centre), with its keyword tip item.
engine::GameObject& cardFaceAt(float x, int cardID) {
  // The face is put under the tip layer's parent, outside the layer, so the tip has to work out
  // the card's place across two parents. The scene owns the face; the caller only gets a reference
  // and must destroy it before making another "face".
  engine::PackResolver assets = ModulesManager::uiResolver();
  engine::GameObject* face = engine::instantiateTemplate(modules::battle::CardUI::kTemplate, assets,
                                                         ModulesManager::tipManager->getPanel()->gameObject().parent());
  face->name = "face";
  face->rectTransform()->anchoredPosition = {x, 0};
  face->AddComponent<modules::battle::CardUI>()->updateData(cardID);
  face->AddComponent<modules::tipmanager::CardSkillTipItem>();
  return *face;
}

TEST_F(TipManagerTest, ACardsKeywordsStandBesideItAndGoLeftOfItNearTheRightEdge) {
  struct Case {
    float x;
    bool left;
  };
  ModulesManager::setting->logic->changeOrLoadLanID(2);
  // A card in the middle and one far left both get the tips on their right; only the one at 700,
  // near the right edge, sends them to its left.
  for (const Case& c : {Case{0, false}, Case{700, true}, Case{-700, false}}) {
    engine::GameObject& face = cardFaceAt(c.x, 11035);  // keywords 6 and 1
    stand.lookUnder("gameroot/uiroot");
    stand.pointAt("face");
    stand.lookUnder("gameroot/uiroot/TipManager");
    ASSERT_TRUE(stand.isVisible("cardSkillTip/txtTips")) << c.x;
    // The template has more lines than this card has keywords: two are filled and the other two
    // must stay hidden.
    EXPECT_TRUE(stand.isVisible("cardSkillTip/txtTips/tip1"));
    EXPECT_TRUE(stand.isVisible("cardSkillTip/txtTips/tip2"));
    EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips/tip3"));
    EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips/tip4"));
    EXPECT_EQ(stand.text("cardSkillTip/txtTips/tip1/txt"), "Inherent: starts each fight on top of the draw pile.");
    EXPECT_EQ(stand.text("cardSkillTip/txtTips/tip2/txt"), "Guard: absorbs damage until your next turn.");

    // Both rectangles are turned into the layer's units first, since the card does not belong to
    // the layer. Corner 0 gives the left edge, corner 2 the right edge and the top.
    engine::Vector2 card[4], tips[4];
    face.rectTransform()->GetWorldCorners(card);
    stand.find("cardSkillTip/txtTips").rectTransform()->GetWorldCorners(tips);
    const auto& layer = panel()->transform();
    const float cardLeft = layer.InverseTransformPoint(card[0]).x, cardRight = layer.InverseTransformPoint(card[2]).x;
    const float tipsLeft = layer.InverseTransformPoint(tips[0]).x, tipsRight = layer.InverseTransformPoint(tips[2]).x;
    // The tips touch the card with no gap, so on the left their right edge meets the card's left
    // edge, and on the right the other way round.
    if (c.left)
      EXPECT_NEAR(tipsRight, cardLeft, 0.5) << c.x;
    else
      EXPECT_NEAR(tipsLeft, cardRight, 0.5) << c.x;
    EXPECT_NEAR(layer.InverseTransformPoint(tips[2]).y, layer.InverseTransformPoint(card[2]).y, 0.5) << "tops line up";
    stand.screenshot("keywords_at_" + std::to_string(static_cast<int>(c.x)));

    pointTo({960, 1070});
    EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips")) << "the pointer left the card";
    // Removed before the next round, which makes a new object of the same name.
    engine::Destroy(&face);
    stand.frames(1);
  }
}

TEST_F(TipManagerTest, AKeywordTipWithoutACardOrWhoseCardIsGoneHides) {
  engine::GameObject& face = cardFaceAt(0, 12003);
  stand.lookUnder("gameroot/uiroot");
  stand.pointAt("face");
  stand.lookUnder("gameroot/uiroot/TipManager");
  ASSERT_TRUE(stand.isVisible("cardSkillTip/txtTips"));
  // The pointer stays where it is and only the card goes away, so the tip must notice the loss
  // without a pointer event.
  face.SetActive(false);
  stand.frames(1);
  EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips"));

  // A valid card id with an empty reference: there is a keyword to show but no place to show it.
  global().DispatchEvent(TipManagerEvent::ShowCardSkillTip,
                         kestrel::basic::Args{12003, engine::Ref<engine::RectTransform>()});
  stand.frames(1);
  EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips")) << "no rectangle to stand beside";
  // Here the card id is empty too, and the event must be taken quietly with nothing shown.
  global().DispatchEvent(TipManagerEvent::ShowCardSkillTip,
                         kestrel::basic::Args{std::any(), engine::Ref<engine::RectTransform>()});
  EXPECT_FALSE(stand.isVisible("cardSkillTip/txtTips"));
}

TEST_F(TipManagerTest, TheCardTipShowsTheCardUpLeftOfThePointerUntilTheModuleHides) {
  pointTo({1200, 700});
  // The cast fixes the entry's type as a pointer to const card data, whatever constness the map's
  // element has.
  global().DispatchEvent(TipManagerEvent::ShowCardTip,
                         kestrel::basic::Args{static_cast<const CardBaseVo*>(&BaseData::CardBaseMap.at(10011))});
  stand.frames(1);
  ASSERT_TRUE(stand.isVisible("cardTip"));
  EXPECT_FALSE(stand.text("cardTip/tex_name").empty());
  engine::Vector2 corners[4];
  stand.find("cardTip").rectTransform()->GetWorldCorners(corners);
  const engine::Vector2 at = pointer();
  const auto& layer = panel()->transform();
  const engine::Vector2 low = layer.InverseTransformPoint(corners[0]), high = layer.InverseTransformPoint(corners[2]);
  const engine::Vector2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
  // The card's nearer edge is 36 units from the pointer on each axis, so its centre is half its
  // size further: a card 200 wide has its centre 136 to the left. Both coordinates are lower than
  // the pointer's.
  EXPECT_NEAR(centre.x, at.x - (high.x - low.x) / 2 - 36, 0.5);
  EXPECT_NEAR(centre.y, at.y - (high.y - low.y) / 2 - 36, 0.5);
  stand.screenshot("card_tip");
  kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
  stand.frames(1);
  EXPECT_FALSE(stand.isVisible("cardTip"));
}

TEST_F(TipManagerTest, ARemovedCardShrinksAndFadesUnderABurstThatComesAndGoesOnItsOwnTimes) {
  pointTo({960, 540});
  // A common tip is open when the card is removed, so that its disappearance below can be put down
  // to the removal.
  global().DispatchEvent(TipManagerEvent::ShowCommTip, kestrel::basic::Args{std::string("a"), std::string("b")});
  global().DispatchEvent(modules::topinfo::TopInfoEvent::CardDelete, 10011);
  // The card need not be there as soon as the event returns. The times below count from the moment
  // it is found.
  ASSERT_TRUE(game.runUntil([&] { return stand.exists("SkillCard"); }));
  EXPECT_FALSE(stand.isVisible("commTip"));
  // The burst exists from the start but is inactive, which is why activeSelf is asked and not
  // existence.
  EXPECT_FALSE(stand.find("eff_ui_deleteCard").activeSelf()) << "the burst waits for its start time";
  EXPECT_FALSE(stand.text("SkillCard/tex_name").empty());
  stand.seconds(0.5);  // past the start time (0.35 s), inside the card's life (1 s)
  EXPECT_TRUE(stand.isVisible("eff_ui_deleteCard"));
  const engine::GameObject& card = stand.find("SkillCard");
  EXPECT_LT(card.GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  EXPECT_LT(card.transform().localScale().x, 1.06f);
  stand.screenshot("card_removed");
  // About 1.1 s have now passed, just beyond the card's life of 1 s, while the burst has a longer
  // end of its own.
  stand.seconds(0.6);
  EXPECT_FALSE(stand.exists("SkillCard")) << "the card is gone after its life";
  EXPECT_TRUE(stand.exists("eff_ui_deleteCard"));
  // By about 1.4 s the burst has been removed too, so nothing of the effect stays on the layer.
  stand.seconds(0.3);
  EXPECT_FALSE(stand.exists("eff_ui_deleteCard"));
}

}  // namespace
