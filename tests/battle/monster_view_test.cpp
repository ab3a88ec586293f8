/*
 * Places monsters in a battle scene and checks their bodies from creation to removal: position,
 * view, pointer aiming, hits and death. Monster::create builds a body from the logic object and
 * the records that the fixture fills in first. Input then arrives as pointer moves or as
 * AttackTarget events, and the results are read back from the shared battle model, the monster's
 * HP and the events dispatched. Bodies start listening and finish being destroyed as frames run,
 * so the tests step frames between those actions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_event.h"
#include "battle_view/monster.h"
#include "battle_scene_fixture.h"
#include "frame/asset_bundle_manager.h"
#include "pack/pack_fixture.h"
#include "platform/input/event_system.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace battletest {
namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Vector2;
using kestrel::basic::AssetBundleManager;
using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;
using modules::battle::Monster;
using modules::battle::MonsterLogic;
using ::testing::AllOf;
using ::testing::HasSubstr;

// The battle scene's world, and pointer input whose screen points are world points.
class MonsterViewTest : public BattleSceneFixture {
 protected:
  MonsterViewTest() { hero(50); }

  // A monster of record `id` showing `resource`, laid out at the canvas point (x, y), with its body.
  std::shared_ptr<MonsterLogic> placed(std::int32_t id, const std::string& resource, std::int32_t x = 960,
                                       std::int32_t y = 540, std::int32_t type = MonsterType::NORMAL) {
    // The monster has 30 HP and joins model.enemyStates, which makes it one of the fight's
    // possible targets. Its record and layout row have to be complete before Monster::create,
    // which builds the body from them. Using an id again overwrites that record.
    auto m = foe(id, 30);
    BaseData::MonsterBaseMap[id].resource = resource;
    BaseData::MonsterBaseMap[id].type = type;
    BaseData::MonsterBaseMap[id].name = nameKey;
    NpcLayoutBaseVo& row = layouts.emplace_back();
    row.monsterID = id;
    row.Xpoint = x;
    row.Ypoint = y;
    m->layoutVo = &row;
    Monster::create(m);
    return m;
  }
  static GameObject& body(const MonsterLogic& m) { return *m.roleObject; }
  // The body's single child is its view; this must not be asked of a monster whose view failed to
  // load.
  static GameObject* view(const MonsterLogic& m) { return m.roleObject->child(0); }

  // The played card, aiming its skill `target` with attack roll `attack`.
  void playCard(std::int16_t target, std::int32_t attack) {
    // Record 500 is rewritten by each call, so a later card replaces the skill of an earlier one.
    // The roll list has one entry, which makes the damage a fixed number.
    SkillBaseVo& skill = skillRecord(500, {attack});
    skill.target = target;
    CardBaseVo record = card(9, 1);
    record.skill = 500;
    model.selectedCard = modules::battle::CardInstVo::create(record);
  }
  // An override of 0 means none, leaving the damage to the card's skill; another value takes the
  // place of the roll.
  void strike(int override = 0) { game.dispatchers.global.DispatchEvent(BattleEvent::AttackTarget, override); }

  // (monster, value) of the events seen.
  static std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> reports(const EventLog& log) {
    // In hurt reports a positive value is the damage taken, -1 a hit stopped whole by defence, and
    // -2 the monster's death.
    std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> out;
    for (const auto& e : log.seen) out.emplace_back(e.arg<std::shared_ptr<BaseRoleLogic>>(0), e.arg<int>(1));
    return out;
  }
  static std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, bool>> tips(const EventLog& log) {
    std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, bool>> out;
    for (const auto& e : log.seen) out.emplace_back(e.arg<std::shared_ptr<BaseRoleLogic>>(0), e.arg<bool>(1));
    return out;
  }

  // The monsters keep pointers to these rows. A deque leaves its elements in place when one is
  // added at the end, where a vector could move them.
  std::deque<NpcLayoutBaseVo> layouts;
  std::string nameKey;  // language key of the name of the monsters placed from now on
};

// Canvas y grows downwards and world y upwards. The view is 10.8 units high, so y 270 gives (0.5 -
// 270/1080) * 10.8 = 2.7. For x 480 the share is 480/1920 - 0.5 = -0.25, which gives -4.8 at an
// aspect of 16:9 and -2.7 on a square screen.
TEST_F(MonsterViewTest, BodyStandsAtTheWorldPointOfItsLayoutPointAndIsAnnounced) {
  LanguageBaseVo name;
  name.ID = "wolfName";
  // The three languages share one text, so the expected name does not depend on which of them is
  // active.
  name.cnLanguage = name.tcLanguage = name.enLanguage = std::vector<std::string>{"山狼"};
  BaseData::LanguageBaseMap["wolfName"] = name;
  nameKey = "wolfName";
  EventLog created;
  listen(created, BattleEvent::CreateEnemy);
  // Camera half-height 5.4 over a 1920 x 1080 canvas; x also scales with the camera's aspect.
  const struct {
    int pixelWidth, pixelHeight, x, y;
    float worldX, worldY;
  } cases[] = {{1920, 1080, 960, 540, 0, 0},
               {1920, 1080, 480, 270, -0.25f * 16 / 9 * 10.8f, 2.7f},
               {1000, 1000, 480, 270, -2.7f, 2.7f},
               {1000, 1000, 1920, 1080, 5.4f, -5.4f}};
  int id = 1;
  for (const auto& c : cases) {
    // The size has to be set before the monster is placed, since its world point is worked out
    // from the camera at creation.
    engine::Camera::main()->setPixelSize(c.pixelWidth, c.pixelHeight);
    const auto m = placed(id, "wolfView", c.x, c.y);
    EXPECT_NEAR(body(*m).transform().position().x, c.worldX, 1e-4f) << c.x << ", " << c.y;
    EXPECT_NEAR(body(*m).transform().position().y, c.worldY, 1e-4f) << c.x << ", " << c.y;
    EXPECT_NEAR(m->pos.x, c.worldX, 1e-4f);
    EXPECT_NEAR(m->pos.y, c.worldY, 1e-4f);
    EXPECT_EQ(body(*m).GetComponent<Monster>()->enemyVo, m);
    ASSERT_FALSE(created.seen.empty());
    EXPECT_EQ(created.seen.back().arg<engine::Ref<GameObject>>(0).get(), &body(*m));
    EXPECT_EQ(created.seen.back().arg<std::shared_ptr<MonsterLogic>>(1), m);
    ++id;
  }
  EXPECT_EQ(created.seen.front().arg<engine::Ref<GameObject>>(0)->name, "山狼") << "named with its localised name";
}

// The three cases are a resource with a template of its own, one that is just a sprite and is
// shown on the "npc" view, and "currentRole", which stands for the hero's art and is found through
// role job 3.
TEST_F(MonsterViewTest, ViewComesFromItsTemplateOrShowsItsSpriteOnTheSpriteViewAndLendsItsBox) {
  BaseData::RoleBaseMap[3].anmAvatar = "heroArt";
  topInfo.model->roleJobID = 3;
  const struct {
    const char* resource;
    const char* viewName;
    const char* sprite;  // the sprite shown by the view, or none
    Vector2 size, offset;
  } cases[] = {{"wolfView", "wolfView", nullptr, {1.5f, 2.5f}, {0, 1.25f}},
               {"ghostArt", "npc", "ghostArt", {1, 2}, {0, 1}},
               {"currentRole", "npc", "heroArt", {1, 2}, {0, 1}}};
  int id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    const auto m = placed(id++, c.resource);
    ASSERT_EQ(body(*m).childCount(), 1u);
    GameObject& v = *view(*m);
    EXPECT_EQ(v.name, c.viewName);
    EXPECT_EQ(v.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(v.transform().localScale(), (engine::Vector3{1, 1, 1}));
    if (c.sprite) {
      ASSERT_NE(v.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
      EXPECT_EQ(v.GetComponent<engine::SpriteRenderer>()->sprite->name, c.sprite);
    }
    // The body takes over the size and offset of the view's box and the view's own box is switched
    // off, leaving one active collider per monster. The offset is half the height, which puts the
    // bottom of the box at the body's origin.
    const auto* box = body(*m).GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, c.size);
    EXPECT_EQ(box->offset, c.offset);
    EXPECT_FALSE(v.GetComponent<BoxCollider2D>()->enabled());
  }
}

// Both loads happen within one frame, so the old view has to leave the body at once and not at the
// end of the frame. The count is checked again after a frame to show that removing the old views
// leaves the current one in place.
TEST_F(MonsterViewTest, LoadingAnotherViewReplacesTheFirstAndReusesTheBodysBox) {
  const auto m = placed(1, "wolfView");
  Monster& monster = *body(*m).GetComponent<Monster>();
  monster.loadView("ghostArt");
  monster.loadView("wolfView");
  ASSERT_EQ(body(*m).childCount(), 1u);
  EXPECT_EQ(view(*m)->name, "wolfView");
  EXPECT_EQ(body(*m).GetComponents<BoxCollider2D>().size(), 1u);
  EXPECT_EQ(body(*m).GetComponent<BoxCollider2D>()->size, (Vector2{1.5f, 2.5f}));
  game.app.runFrame();
  EXPECT_EQ(body(*m).childCount(), 1u);
}

// The cases fail at different steps: nothing bears the name, the hero has no role to take art
// from, the view has no box to lend, and the pack is gone. The third still shows its view but
// gives the body no box.
TEST_F(MonsterViewTest, ViewThatCannotBeMadeIsReportedWithTheMonsterAndTheTemplate) {
  const struct {
    const char* resource;
    bool packLoaded;
    std::vector<const char*> said;
    bool hasView;
  } cases[] = {{"missingThing", true, {"monster 1", "missingThing"}, false},
               {"currentRole", true, {"monster 2", "currentRole", "no role -1"}, false},
               {"bareView", true, {"monster 3", "bareView", "BoxCollider2D"}, true},
               {"wolfView", false, {"monster 4", "wolfView", "battle.abd", "not loaded"}, false}};
  int id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    if (!c.packLoaded) {
      std::vector<std::string> all{"battle.abd"};
      // The pack stays unloaded from here on, so this case has to remain the last in the table.
      AssetBundleManager::unload(&all, true);
    }
    engine::Log::Capture cap;
    const auto m = placed(id++, c.resource);
    ASSERT_EQ(cap.errors().size(), 1u);
    for (const char* part : c.said) EXPECT_THAT(cap.errors()[0], HasSubstr(part));
    EXPECT_EQ(body(*m).childCount(), c.hasView ? 1u : 0u);
    EXPECT_EQ(body(*m).GetComponent<BoxCollider2D>(), nullptr);
  }
}

// Adds pointer input to the scene. Screen points are passed through unchanged as world points, so
// the tests can aim straight at a body's coordinates.
class MonsterPointerTest : public MonsterViewTest {
 protected:
  engine::EventSystem& pointer =
      game.stage.addService(std::make_unique<engine::EventSystem>(game.stage, [](Vector2 screen) { return screen; }));
  void pointAt(Vector2 world) {
    pointer.injectPointerMove(world);
    // An injected move is handled when a frame runs, so the effects of pointing can be checked
    // only after this.
    game.app.runFrame();
  }
};

// The wolf view's box covers x in [-0.75, 0.75], y in [0, 2.5] around the body at the origin.
TEST_F(MonsterPointerTest, PointerOverAValidTargetAimsTheSelectedCardAtIt) {
  const auto wolf = placed(1, "wolfView");
  EventLog tip;
  listen(tip, BattleEvent::AttackTargetSelTip);
  pointAt({0, 1});
  EXPECT_EQ(model.selectedTarget, nullptr) << "no card is selected";
  EXPECT_TRUE(tip.seen.empty());

  // The pointer is already resting on the wolf and does not move again; the next frame alone has
  // to notice that a card is now selected.
  playCard(SkillTargetEnum::SINGLE_ENEMY, 5);
  game.app.runFrame();
  EXPECT_EQ(model.selectedTarget, wolf) << "hovering is checked every frame";
  ASSERT_FALSE(tip.seen.empty());
  EXPECT_EQ(tips(tip).back(), std::make_pair(std::shared_ptr<BaseRoleLogic>(wolf), true));

  model.attacking = true;
  pointAt({3, 1});
  EXPECT_EQ(model.selectedTarget, wolf) << "a running attack keeps its target";
  model.attacking = false;
  // The pointer left the box during the attack, so it must come back onto the wolf before its
  // leaving can be tested. Clearing the log afterwards lets the test count the one tip that hides
  // the mark.
  pointAt({0, 1});
  tip.seen.clear();
  pointAt({3, 1});
  EXPECT_EQ(model.selectedTarget, nullptr);
  ASSERT_EQ(tip.seen.size(), 1u);
  EXPECT_EQ(tips(tip).back(), std::make_pair(std::shared_ptr<BaseRoleLogic>(wolf), false));
}

TEST_F(MonsterPointerTest, PointerOverAGhostOrTheDeadChoosesNothing) {
  const auto ghost = placed(1, "wolfView", 960, 540, MonsterType::GHOST);
  // Canvas x 1440 lies a quarter of the width right of the centre, 4.8 units at 16:9, so the two
  // boxes do not overlap and each point tests one monster.
  const auto dead = placed(2, "wolfView", 1440, 540);
  dead->isDead = true;
  playCard(SkillTargetEnum::SINGLE_ENEMY, 5);
  EventLog tip;
  listen(tip, BattleEvent::AttackTargetSelTip);
  const Vector2 points[] = {{0, 1}, {body(*dead).transform().position().x, 1}};
  for (const Vector2 at : points) {
    pointAt(at);
    EXPECT_EQ(model.selectedTarget, nullptr);
  }
  // Tips that hide the mark are allowed here; one that shows it would be wrong.
  for (const auto& [role, shown] : tips(tip)) EXPECT_FALSE(shown);
}

// The keys aim without the pointer: a monster aimed so keeps its target when the pointer leaves
// another, and a monster that may not be attacked cannot be aimed at.
TEST_F(MonsterPointerTest, AnAimElsewhereOutlastsThePointerLeavingAMonster) {
  const auto wolf = placed(1, "wolfView");
  const auto other = placed(2, "wolfView", 1440, 540);
  const auto ghost = placed(3, "wolfView", 480, 540, MonsterType::GHOST);
  playCard(SkillTargetEnum::SINGLE_ENEMY, 5);
  pointAt({0, 1});
  ASSERT_EQ(model.selectedTarget, wolf);
  EventLog tip;
  listen(tip, BattleEvent::AttackTargetSelTip);
  modules::battle::BattleLogic& logic = *battle.logic;
  // The aim moves to the other monster while the pointer still rests on the wolf, as it does when
  // keys are used.
  logic.dropAim(wolf);
  EXPECT_TRUE(logic.aimAt(other));
  pointAt({0, -5});  // off the wolf, onto nothing
  EXPECT_EQ(model.selectedTarget, other);
  EXPECT_FALSE(logic.aimAt(ghost));
  EXPECT_EQ(model.selectedTarget, other);
  using Tip = std::pair<std::shared_ptr<BaseRoleLogic>, bool>;
  // Leaving the wolf still hides its mark, the third tip, although the aim has moved on and stays
  // where it is. The refused aim at the ghost sends no tip.
  EXPECT_EQ(tips(tip), (std::vector<Tip>{{wolf, false}, {other, true}, {wolf, false}}));
  logic.dropAim(other);
  EXPECT_EQ(model.selectedTarget, nullptr);
}

// Monster a is the selected target in each case, and for the random skill it stands for the drawn
// one. With an override of 4 on all enemies a and b both drop from 30 to 26, and the attack's
// total is 8. The ghost keeps its HP even then.
TEST_F(MonsterViewTest, HitStrikesTheMonstersTheSkillAimsAt) {
  const struct {
    const char* name;
    std::int16_t target;
    std::int32_t attack;
    int override;
    int hurtA, hurtB;
  } cases[] = {{"single strikes the selected", SkillTargetEnum::SINGLE_ENEMY, 6, 0, 6, 0},
               {"random strikes the drawn one", SkillTargetEnum::RANDOM_ENEMY, 6, 0, 6, 0},
               {"all strikes every target", SkillTargetEnum::ALL_ENEMIES, 6, 0, 6, 6},
               {"override replaces the damage", SkillTargetEnum::ALL_ENEMIES, 6, 4, 4, 4},
               {"override strikes without a roll", SkillTargetEnum::SINGLE_ENEMY, 0, 3, 3, 0},
               {"no roll and no override strike nothing", SkillTargetEnum::ALL_ENEMIES, 0, 0, 0, 0},
               {"a skill on oneself strikes nothing", SkillTargetEnum::SELF, 6, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The monsters of the last case are released before the layout rows they point to.
    model.enemyStates.clear();
    layouts.clear();
    const auto a = placed(1, "wolfView");
    const auto b = placed(2, "wolfView");
    const auto ghost = placed(3, "wolfView", 960, 540, MonsterType::GHOST);
    game.app.runFrame();  // the bodies start listening
    playCard(c.target, c.attack);
    model.selectedTarget = a;
    // The total adds up over the hits of an attack, so it has to start at 0 for each case.
    model.thisAttackHurt = 0;
    strike(c.override);
    EXPECT_EQ(a->hp(), 30 - c.hurtA);
    EXPECT_EQ(b->hp(), 30 - c.hurtB);
    EXPECT_EQ(ghost->hp(), 30);
    EXPECT_EQ(model.thisAttackHurt, c.hurtA + c.hurtB);
    // Bodies left over from this case would also hear the next strike and add to its total. The
    // frame after this completes their removal.
    for (const auto& m : {a, b, ghost}) engine::Destroy(m->roleObject.get());
    game.app.runFrame();
  }
}

TEST_F(MonsterViewTest, HitReportsDamageOrFullDefenceAndNothingWithoutACard) {
  const auto a = placed(1, "wolfView");
  game.app.runFrame();
  EventLog hurt;
  listen(hurt, BattleEvent::OnRoleHurt);
  model.selectedTarget = a;
  // Even an override strikes nothing while no card is selected.
  strike(5);
  EXPECT_TRUE(hurt.seen.empty()) << "no card is being played";
  playCard(SkillTargetEnum::SINGLE_ENEMY, 5);
  strike();
  // A defence of 9 stops the whole of the second hit of 5, so HP stays at the 25 left by the
  // first, and -1 is reported in place of a damage of 0.
  a->addBuff(buffRecord(40, modules::battle::BuffParamType::DEFENCE), 9);
  strike();
  const std::shared_ptr<BaseRoleLogic> role = a;
  EXPECT_EQ(reports(hurt), (std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>>{{role, 5}, {role, -1}}));
  EXPECT_EQ(a->hp(), 25);
}

TEST_F(MonsterViewTest, KillingHitIsReportedWhileAliveThenTheDeathAndTheBodyGoesHalfASecondLater) {
  const auto a = placed(1, "wolfView");
  a->setHp(4);
  game.app.runFrame();
  struct Seen {
    int value;
    bool aliveThen;
  };
  std::vector<Seen> seen;
  struct Watcher {
    std::vector<Seen>* out;
    void on(kestrel::basic::EventData& e) {
      // Whether the monster lives is noted during the dispatch. A stored event holds a pointer to
      // the same monster and would show it dead in both reports by the time the test looks.
      out->push_back({e.arg<int>(1), e.arg<std::shared_ptr<BaseRoleLogic>>(0)->isDead == false});
    }
  } watcher{&seen};
  game.dispatchers.global.AddEventListener(BattleEvent::OnRoleHurt,
                                           kestrel::basic::Listener::of(&watcher, &Watcher::on));
  playCard(SkillTargetEnum::SINGLE_ENEMY, 10);
  model.selectedTarget = a;
  strike();
  ASSERT_EQ(seen.size(), 2u);
  // The hit of 10 counts as the 4 HP that were left, both in the report and in the attack's total.
  // The damage comes first, while the monster is not yet marked dead, and the -2 follows once it
  // is.
  EXPECT_EQ(seen[0].value, 4);
  EXPECT_TRUE(seen[0].aliveThen);
  EXPECT_EQ(seen[1].value, -2);
  EXPECT_FALSE(seen[1].aliveThen);
  EXPECT_TRUE(a->isDead);
  EXPECT_EQ(a->hp(), 0);
  EXPECT_EQ(model.thisAttackHurt, 4);

  game.app.advanceSeconds(0.4);
  EXPECT_TRUE(a->roleObject);
  // This brings the time since the death to 0.6 s, past the half second for which the body stays.
  game.app.advanceSeconds(0.2);
  EXPECT_FALSE(a->roleObject);
  seen.clear();
  strike();
  EXPECT_TRUE(seen.empty()) << "a gone body no longer takes hits";
}

TEST_F(MonsterViewTest, DieMessageKillsTheMonsterAndRemovesItsBody) {
  const auto a = placed(1, "wolfView");
  EventLog hurt;
  listen(hurt, BattleEvent::OnRoleHurt);
  // This kills without a card or a hit, so the log holds the death alone, with no damage reported
  // before it.
  body(*a).SendMessage("die");
  EXPECT_TRUE(a->isDead);
  EXPECT_EQ(a->hp(), 0);
  EXPECT_EQ(reports(hurt),
            (std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>>{{std::shared_ptr<BaseRoleLogic>(a), -2}}));
  game.app.advanceSeconds(0.6);
  EXPECT_FALSE(a->roleObject);
}

}  // namespace
}  // namespace battletest
