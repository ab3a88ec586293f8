// The role status views on a fight of the booted game, driven by the battle's own events: the hidden
// HP of a ghost, the drain behind the bar, the absorbed blow, the buff numbers by superposition on
// each side, the buff tip that goes with its buff, the intent and its attack look, the target
// marker, the speech bubbles and a monster view that follows its body and goes with its monster.
#include <string>
#include <vector>

#include "battle/battle_logic.h"
#include "battle/model/buff_vo.h"
#include "data/multi_language_extensions.h"
#include "frame/tip_commands.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "role_views_stand.h"
#include "uikit/curve_sprite_fill.h"

namespace {

using kestrel::basic::Args;
using modules::battle::BaseRoleLogic;
using modules::battle::BuffVo;
using modules::battle::BattleEvent;
using modules::battle::MonsterLogic;
using modules::battle::MonsterUI;
using roleviewtest::RoleViewsStand;

constexpr std::int32_t kGuard = 101;        // defence, superposition 1
constexpr std::int32_t kThunderSea = 450;  // superposition 3

// The tests change a role's state in the model, dispatch the matching battle event by hand and
// then read the views back through the stand, by paths under battlePanel. The event carries only
// the role and, at most, one value, so the model has to be changed before it is sent.
class RoleViewsTest : public RoleViewsStand {
 protected:
  // The buff on the role, announced as the battle service announces a change of buffs.
  std::shared_ptr<BuffVo> give(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t buffID, int leftCount,
                               int leftTime = 0, int extraTimes = 0) {
    auto buff = std::make_shared<BuffVo>();
    // The buff points into the static table instead of copying the row, and the result of find is
    // dereferenced directly, so the ID must be a row of BuffBaseMap.
    buff->baseVo = &BaseData::BuffBaseMap.find(buffID)->second;
    buff->leftCount = leftCount;
    buff->leftTime = leftTime;
    buff->executeExtraTimes = extraTimes;
    // The list must hold the buff before the announcement: tests read the icons right after give()
    // without running a frame.
    role->buffs.push_back(buff);
    announce(role);
    // The role and the caller share the buff, so a test can change its counts later and call
    // announce() to have them shown.
    return buff;
  }
  static void announce(const std::shared_ptr<BaseRoleLogic>& role) {
    global().DispatchEvent(BattleEvent::MpHpUpdate, Args{role});
  }
  std::shared_ptr<BaseRoleLogic> heroRole() const { return model().myState; }
  // The hurt and target events are dispatched with a pointer to the base role, the intent, act and
  // talk events with one to MonsterLogic. This upcast gives the first group its type.
  static std::shared_ptr<BaseRoleLogic> asRole(const std::shared_ptr<MonsterLogic>& m) { return m; }

  // A width, not a fraction: the bar is full when it equals frameWidth() of the same view, and a
  // quarter of that means a quarter of the HP.
  float barWidth(const std::string& view) const { return stand.find(view + "/img_hp").rectTransform()->size().x; }
  float frameWidth(const std::string& view) const {
    return stand.find(view + "/img_hp/frame").rectTransform()->size().x;
  }
  // Unlike barWidth(), this is a fraction from 0 to 1, so it is compared with HP over maximum
  // directly: 5 of 20 is 0.25.
  float drain(const std::string& view) const {
    return stand.find(view + "/img_hp/hp_hurt").GetComponent<engine::Image>()->fillAmount;
  }
  // The floating numbers under a view, oldest first.
  std::vector<std::string> numbersOn(const std::string& view) const {
    std::vector<std::string> texts;
    // Numbers are recognised by the template's name, which they keep. One that is already
    // destroyed may still be listed among the children, so it is left out.
    for (const auto& child : stand.find(view).children())
      if (child->name == MonsterUI::kHurtTemplate && !child->isDestroyed())
        texts.push_back(child->GetComponent<engine::Text>()->text);
    return texts;
  }
};

TEST_F(RoleViewsTest, TheGhostHidesItsHpWhileItsBarStillMoves) {
  const auto ghost = monster(kGhost);
  ASSERT_TRUE(ghost);
  EXPECT_EQ(stand.text("MonsterHPView_2008/texHP"), MonsterUI::kHiddenHp);
  EXPECT_EQ(stand.text("MonsterHPView_2007/texHP"), "20/20") << "a monster of another type shows its HP";
  // Hiding the HP concerns the text alone: the bar is drawn full here and goes to half below,
  // while the text stays the same.
  EXPECT_FLOAT_EQ(barWidth("MonsterHPView_2008"), frameWidth("MonsterHPView_2008"));
  ghost->setHp(ghost->hpMax() / 2);
  announce(ghost);
  EXPECT_EQ(stand.text("MonsterHPView_2008/texHP"), MonsterUI::kHiddenHp);
  EXPECT_FLOAT_EQ(barWidth("MonsterHPView_2008"), frameWidth("MonsterHPView_2008") / 2);
  stand.screenshot("ghost_at_half");
}

TEST_F(RoleViewsTest, TheDrainTrailsTheBarAndReachesTheValue) {
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton);
  EXPECT_FLOAT_EQ(drain("MonsterHPView_2007"), 1);
  // The role has to hold its new HP before the event goes out. The 15 in the event is only the
  // number that floats up; the bar and the text come from the role, here 5 of 20.
  skeleton->setHp(5);
  global().DispatchEvent(BattleEvent::OnRoleHurt, Args{asRole(skeleton), 15});
  stand.frames(1);
  EXPECT_FLOAT_EQ(barWidth("MonsterHPView_2007"), frameWidth("MonsterHPView_2007") / 4) << "the bar takes the value at once";
  EXPECT_EQ(stand.text("MonsterHPView_2007/texHP"), "5/20");
  EXPECT_GT(drain("MonsterHPView_2007"), 0.95f) << "the lost part shows a moment before it drains";
  EXPECT_EQ(numbersOn("MonsterHPView_2007"), std::vector<std::string>{"15"});
  // About 0.45 s after the blow the drain is under way, strictly between its start near 1 and its
  // goal of 0.25. By about 1.05 s, after the next wait, it has to have arrived.
  stand.seconds(0.45);
  EXPECT_LT(drain("MonsterHPView_2007"), 0.95f);
  EXPECT_GT(drain("MonsterHPView_2007"), 0.25f);
  stand.screenshot("draining");
  stand.seconds(0.6);
  EXPECT_NEAR(drain("MonsterHPView_2007"), 0.25f, 1e-4);
  stand.seconds(1);
  EXPECT_TRUE(numbersOn("MonsterHPView_2007").empty()) << "the number floats away";
}

TEST_F(RoleViewsTest, ABlowDefenceTookWholeShowsTheBlockedTextAndOthersTheirNumber) {
  // The second argument is either an amount or one of two marker values. kAbsorbed puts up the
  // translated word in place of a number, and kDied puts up nothing, which is why three events
  // leave two entries in the list below.
  global().DispatchEvent(BattleEvent::OnRoleHurt, Args{heroRole(), MonsterUI::kAbsorbed});
  global().DispatchEvent(BattleEvent::OnRoleHurt, Args{heroRole(), 7});
  global().DispatchEvent(BattleEvent::OnRoleHurt, Args{heroRole(), MonsterUI::kDied});
  stand.frames(1);
  const std::string blocked = MultiLanguageExtensions::getCurrentLan(MonsterUI::kAbsorbedText);
  EXPECT_EQ(blocked, "格挡");
  EXPECT_EQ(numbersOn("MyHPView"), (std::vector<std::string>{blocked, "7"}));
  EXPECT_TRUE(numbersOn("MonsterHPView_2007").empty()) << "another role's hurt";
  stand.frames(8);
  stand.screenshot("blocked_and_hurt");
}

TEST_F(RoleViewsTest, BuffNumbersFollowTheSuperpositionOnEachSide) {
  struct Case {
    std::int32_t buff;
    int leftCount, leftTime, extraTimes;
    const char* hero;
    const char* monster;
  };
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton);
  // For kThunderSea the monster's number is the time left: 0 leaves the text empty and 2 shows
  // "2", while the hero's stays "3" in both rows. For kGuard both sides show leftCount, 6, and not
  // the time left, 1.
  for (const Case& c : {Case{kThunderSea, 4, 0, 2, "3", ""}, Case{kThunderSea, 4, 2, 2, "3", "2"},
                        Case{kGuard, 6, 1, 0, "6", "6"}}) {
    SCOPED_TRACE(std::to_string(c.buff) + " left " + std::to_string(c.leftTime));
    // Without clearing, the last case's buff would still hold the first icon and the new one would
    // take buff2, which has to stay hidden. No announcement is needed here, as give() sends one.
    heroRole()->buffs.clear();
    skeleton->buffs.clear();
    give(heroRole(), c.buff, c.leftCount, c.leftTime, c.extraTimes);
    give(skeleton, c.buff, c.leftCount, c.leftTime, c.extraTimes);
    ASSERT_TRUE(stand.isVisible("MyHPView/Buffs/buff1"));
    EXPECT_FALSE(stand.isVisible("MyHPView/Buffs/buff2"));
    EXPECT_EQ(stand.text("MyHPView/Buffs/buff1/txtNum"), c.hero);
    EXPECT_EQ(stand.text("MonsterHPView_2007/Buffs/buff1/txtNum"), c.monster);
  }
}

TEST_F(RoleViewsTest, DefenceShowsItsBadgeOnlyAboveZero) {
  const auto guard = give(heroRole(), kGuard, 5);
  EXPECT_TRUE(stand.isVisible("MyHPView/img_def"));
  EXPECT_EQ(stand.text("MyHPView/img_def/tex_def"), "5");
  // The buff stays in the hero's list with a count of 0, so the badge has to go by the count and
  // not by the buff being there.
  guard->leftCount = 0;
  announce(heroRole());
  EXPECT_FALSE(stand.isVisible("MyHPView/img_def"));
  EXPECT_FALSE(stand.isVisible("MonsterHPView_2007/img_def"));
}

TEST_F(RoleViewsTest, AHoveredBuffThatExpiresTakesDownItsOwnTipOnly) {
  // Tips are shown under a root of their own, outside the battle panel, so they need a second
  // stand. Both work on the same app, and frames run through one move the other's screen too.
  testsupport::ScreenStand tips{game.app, game.engine.render, "gameroot/uiroot/TipManager"};
  for (const bool anotherOwnersTip : {false, true}) {
    SCOPED_TRACE(anotherOwnersTip ? "another owner's tip" : "the icon's own tip");
    heroRole()->buffs.clear();
    give(heroRole(), kThunderSea, 4, 0, 1);
    stand.pointAt("MyHPView/Buffs/buff1");
    ASSERT_TRUE(tips.isVisible("commTip"));
    EXPECT_EQ(tips.text("commTip/txt_name"), name_LAN(BaseData::BuffBaseMap.find(kThunderSea)->second));
    EXPECT_NE(tips.text("commTip/txt_info"), "");
    if (!anotherOwnersTip) stand.screenshot("buff_tip");
    // In the second round another owner's text replaces the icon's tip while the pointer still
    // rests on the icon. When the buff goes, that tip must stay up.
    if (anotherOwnersTip)
      global().DispatchEvent(modules::tipmanager::TipManagerEvent::ShowCommTip,
                             Args{std::string("seal"), std::string("another owner"), -5});
    heroRole()->buffs.clear();
    announce(heroRole());
    stand.frames(2);
    EXPECT_FALSE(stand.isVisible("MyHPView/Buffs/buff1"));
    EXPECT_EQ(tips.isVisible("commTip"), anotherOwnersTip);
    // Clears up for the next round: the tip that may still be up is hidden and the pointer is
    // taken off the icon, so that pointAt() enters it afresh.
    kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
    engine::EventSystem::current().injectPointerMove({5, 5});
    stand.frames(2);
  }
}

TEST_F(RoleViewsTest, TheTipOfAHoveredBuffGoesWithItsMonstersView) {
  testsupport::ScreenStand tips{game.app, game.engine.render, "gameroot/uiroot/TipManager"};
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton);
  give(skeleton, kThunderSea, 4, 2);
  stand.pointAt("MonsterHPView_2007/Buffs/buff1");
  ASSERT_TRUE(tips.isVisible("commTip"));
  // No pointer move is injected after the kill, so the tip has to go because the icon's view goes,
  // not because the pointer leaves the icon.
  ModulesManager::battle->logic->killMonster(skeleton);
  stand.frames(2);
  EXPECT_FALSE(stand.exists("MonsterHPView_2007"));
  EXPECT_FALSE(tips.isVisible("commTip")) << "no tip stays for an icon that is gone";
}

TEST_F(RoleViewsTest, TheIntentShowsItsValueAndTheHitsOfAMultiHitSkill) {
  struct Case {
    std::int32_t attackNum, value;
    const char* shown;
  };
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton && skeleton->nextSkill);
  // A copy, so that the cases can vary the hit count without changing the skill table for other
  // tests. It is declared outside the loop because nextSkill keeps pointing to it afterwards.
  SkillBaseVo skill = *skeleton->nextSkill;
  skill.actionTipMagic = 10301;
  // A value of 0 gives an empty text even with three hits, though the element itself stays shown.
  // The hit count is added only above one: 3 hits of 6 read "6x3", while 1 and 0 hits both read
  // "6".
  for (const Case& c : {Case{3, 0, ""}, Case{3, 6, "6x3"}, Case{1, 6, "6"}, Case{0, 6, "6"}}) {
    skill.attackNum = c.attackNum;
    skeleton->nextSkill = &skill;
    skeleton->next_act_data = c.value;
    global().DispatchEvent(BattleEvent::UpdateNextSkill, Args{skeleton});
    stand.frames(1);
    EXPECT_TRUE(stand.isVisible("MonsterHPView_2007/tex_act_data")) << c.shown;
    EXPECT_EQ(stand.text("MonsterHPView_2007/tex_act_data"), c.shown);
  }
  MonsterUI* view = uiOf(skeleton);
  ASSERT_TRUE(view && view->actTip);
  const engine::Vector2 number = stand.screenPoint("MonsterHPView_2007/tex_act_data");
  // The mark stands in the world and the number on the interface, so the mark is taken through the
  // camera to compare both in screen pixels.
  const engine::Vector2 mark = engine::Camera::main()->worldToScreen(view->actTip->child(0)->transform().position().xy());
  EXPECT_NEAR(number.x, mark.x, 2) << "the number stands on its mark";
  EXPECT_NEAR(number.y, mark.y, 40);
  const engine::Vector2 head = engine::Camera::main()->worldToScreen(skeleton->roleObject->transform().position().xy());
  // Screen y grows downwards, so a smaller y is higher up: the mark has to be more than 200 pixels
  // above the position of the monster's body.
  EXPECT_LT(mark.y, head.y - 200) << "the mark is over the monster's head";
  stand.screenshot("intent_6x3");
}

TEST_F(RoleViewsTest, ActingSwitchesTheIntentToItsAttackLookAndTakesItAwayTwoSecondsLater) {
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton);
  global().DispatchEvent(BattleEvent::UpdateNextSkill, Args{skeleton});
  MonsterUI* view = uiOf(skeleton);
  ASSERT_TRUE(view && view->actTip) << "the skeleton's opening skill announces itself";
  // Kept as a plain pointer to look at the mark's children while it lives. The view drops the mark
  // later, so after the wait only view->actTip may be asked.
  engine::GameObject* mark = view->actTip.get();
  global().DispatchEvent(BattleEvent::RoleActStart, Args{monster(kGhost)});
  EXPECT_TRUE(mark->child(0)->activeSelf()) << "another monster acts";
  global().DispatchEvent(BattleEvent::RoleActStart, Args{skeleton});
  stand.frames(1);
  EXPECT_FALSE(mark->child(0)->activeSelf());
  EXPECT_TRUE(mark->Find(MonsterUI::kAttackLook)->activeSelf());
  EXPECT_FALSE(stand.isVisible("MonsterHPView_2007/tex_act_data"));
  stand.screenshot("attack_look");
  // One frame and 1.9 s are still short of the two seconds; the 0.2 s that follow carry the time
  // past them.
  stand.seconds(1.9);
  EXPECT_TRUE(view->actTip);
  stand.seconds(0.2);
  EXPECT_FALSE(view->actTip);
}

TEST_F(RoleViewsTest, TheTargetMarkerGoesOnAndOffForItsOwnRoleOnly) {
  struct Case {
    std::shared_ptr<BaseRoleLogic> role;
    bool on;
    bool hero, skeleton, ghost;
  };
  const auto skeleton = asRole(monster(kSkeleton)), ghost = asRole(monster(kGhost));
  EXPECT_FALSE(stand.isVisible("MyHPView/img_sel"));
  // The rows build on each other and must stay in this order: each gives the markers after all
  // events so far. Marking the hero leaves the skeleton marked, and unmarking the skeleton leaves
  // the hero marked.
  for (const Case& c : {Case{skeleton, true, false, true, false}, Case{heroRole(), true, true, true, false},
                        Case{skeleton, false, true, false, false}, Case{heroRole(), false, false, false, false}}) {
    global().DispatchEvent(BattleEvent::AttackTargetSelTip, Args{c.role, c.on});
    EXPECT_EQ(stand.isVisible("MyHPView/img_sel"), c.hero);
    EXPECT_EQ(stand.isVisible("MonsterHPView_2007/img_sel"), c.skeleton);
    EXPECT_EQ(stand.isVisible("MonsterHPView_2008/img_sel"), c.ghost);
    if (c.hero && c.skeleton) stand.screenshot("hero_and_skeleton_marked");
  }
}

TEST_F(RoleViewsTest, SpeechBubblesShowTheirLineForTheirTime) {
  global().DispatchEvent(BattleEvent::ShowHeroTip, std::string("灵力不足"));
  const auto skeleton = monster(kSkeleton);
  const MagicBaseVo& howl = BaseData::MagicBaseMap.find(10201)->second;
  global().DispatchEvent(BattleEvent::ShowMonsterTalkTip, Args{skeleton, &howl});
  stand.frames(1);
  EXPECT_TRUE(stand.isVisible("MyHPView/msgTip"));
  EXPECT_EQ(stand.text("MyHPView/msgTip/txt"), "灵力不足");
  // The monster says one line of this list picked at random, so the test accepts whichever of them
  // is shown.
  const std::vector<std::string> lines = *MultiLanguageExtensions::getCurrentLanArray(howl.randomDialogue);
  EXPECT_NE(std::find(lines.begin(), lines.end(), stand.text("MonsterHPView_2007/msgTip/txt")), lines.end());
  EXPECT_FALSE(stand.isVisible("MonsterHPView_2008/msgTip"));
  stand.screenshot("speech");
  // The monster's bubble lasts the delay of its row, in milliseconds, and the hero's lasts two
  // seconds. With a delay of 1500, say, this wait ends at 1.55 s with only the hero's bubble left,
  // and the next one ends at 2.05 s with both gone.
  stand.seconds(howl.delay / 1000.0 + 0.05);
  EXPECT_FALSE(stand.isVisible("MonsterHPView_2007/msgTip"));
  EXPECT_TRUE(stand.isVisible("MyHPView/msgTip"));
  stand.seconds(2 - howl.delay / 1000.0);
  EXPECT_FALSE(stand.isVisible("MyHPView/msgTip"));
}

TEST_F(RoleViewsTest, AMonsterViewFollowsItsBodyAndGoesWithItsMonster) {
  const auto skeleton = monster(kSkeleton);
  ASSERT_TRUE(skeleton && skeleton->roleObject);
  engine::GameObject& body = *skeleton->roleObject;
  const engine::Vector2 before = stand.screenPoint("MonsterHPView_2007/texHP");
  // One unit to the left and half a unit up in the world. The view takes the new place on the next
  // frame, and as screen y grows downwards, the upward half unit is expected as a negative change.
  body.transform().setPosition(body.transform().position() + engine::Vector3{-1, 0.5f, 0});
  stand.frames(1);
  const engine::Vector2 after = stand.screenPoint("MonsterHPView_2007/texHP");
  const float pixelsPerUnit = engine::Camera::main()->pixelsPerUnit();
  EXPECT_NEAR(after.x - before.x, -pixelsPerUnit, 1);
  EXPECT_NEAR(after.y - before.y, -0.5f * pixelsPerUnit, 1);
  ModulesManager::battle->logic->killMonster(skeleton);
  stand.frames(1);
  EXPECT_FALSE(stand.exists("MonsterHPView_2007")) << "the view goes with its monster";
  EXPECT_TRUE(stand.exists("MonsterHPView_2008"));
}

}  // namespace
