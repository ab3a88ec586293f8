/*
 * Checks a flight from StartFly to the object's end: the call places the object and picks a start
 * direction of length 1, and the frames run by the app then move, shrink and turn it until it is
 * destroyed. Each test gets a fresh card with a SpiralFly from the fixture, and tests that need
 * more flights make further objects. The later tests cover flights without distance or duration,
 * and effects that can't be had from the battle pack.
 */
#include "uikit/spiral_fly.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "uikit/average_move.h"
#include "uikit/vector_math.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class SpiralFlyTest : public uikit_test::BattlePackTest {
 protected:
  SpiralFlyTest() {
    card = GameObject::create("card", nullptr, GameObject::Kind::Interface);
    card->transform().setLocalScale({2, 2, 1});
    fly = card->AddComponent<SpiralFly>();
  }

  GameObject* card;
  SpiralFly* fly;
};

TEST_F(SpiralFlyTest, FliesForItsDurationShrinkingAndIsThenDestroyed) {
  engine::Random::InitState(3);
  const Vector3 start{0, 0, 0}, to{4, 0, 0};
  fly->StartFly(start, to, "", 1, 0.3f);
  EXPECT_EQ(card->transform().position(), start);
  // With both vectors of length 1 the dot product is the cosine of the angle between the start
  // direction and the way to the target. The upper bound keeps the flight from setting off
  // straight at it.
  EXPECT_LE(dot(fly->initV, {1, 0, 0}), SpiralFly::kAwayFromTarget) << "set off toward the target";
  EXPECT_NEAR(lengthOf(fly->initV), 1, 1e-5);
  EXPECT_FLOAT_EQ(fly->vScale, 4);

  const engine::Ref<GameObject> ref(card);
  // Matches the card's scale of 2 from the fixture, so the very first frame must already shrink
  // it.
  float lastScale = 2;
  // One second is 60 frames, so the loop stops one frame short, while the card must still exist.
  // The two frames after it let the flight end and the card be destroyed.
  for (int frame = 1; frame <= 59; ++frame) {
    app.runFrame();
    ASSERT_TRUE(ref) << "gone at frame " << frame;
    const float scale = card->transform().localScale().x;
    EXPECT_LT(scale, lastScale) << "frame " << frame;
    lastScale = scale;
    EXPECT_EQ(card->transform().position(), fly->pos);
  }
  EXPECT_LT(lastScale, 0.05f);
  EXPECT_LT(lengthOf(fly->pos - to), 0.5f) << "ended far from the target";
  app.runFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(SpiralFlyTest, DrawsAboveTheInterfaceAndTurnsAlongItsWay) {
  fly->StartFly({0, 0, 0}, {0, 3, 0}, "", 1, 0.3f);
  // The fixture puts no Canvas on the card, so the check for null comes before its fields are
  // read.
  const auto* canvas = card->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "UI_UP");
  EXPECT_EQ(canvas->sortingOrder, 999);
  const Vector3 before = card->transform().position();
  app.runFrame();
  const Vector3 step = card->transform().position() - before;
  // The turn is the angle of the last step in degrees plus 90: a step to the right gives 90, a
  // step straight up 180.
  const float heading = std::atan2(step.y, step.x) * 180.0f / 3.14159265f + 90.0f;
  EXPECT_NEAR(card->transform().localRotation(), heading, 1e-3);
}

TEST_F(SpiralFlyTest, TheShortFormFliesOneSecondWithARandomExponentDrawnOutsideTheGamesStream) {
  engine::Random::InitState(11);
  // Notes the first number after the seed, then seeds again. If StartFly drew from this stream,
  // the draw at the end would no longer be that first number.
  const int next = engine::Random::Range(0, 1 << 30);
  engine::Random::InitState(11);
  fly->StartFly({0, 0, 0}, {1, 1, 0}, "");
  EXPECT_EQ(fly->time, 1);
  EXPECT_GE(fly->curverPow, 0.2f);
  EXPECT_LE(fly->curverPow, 0.5f);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), next) << "a flight, only seen, moved the game's random stream";
}

TEST_F(SpiralFlyTest, DegenerateFlightsEnd) {
  const engine::Ref<GameObject> still(card);
  // Start and target are the same, so the way between them has length 0 and gives no direction.
  // The start direction must still have length 1, and the flight must still end after its 0.5 s.
  fly->StartFly({2, 2, 0}, {2, 2, 0}, "", 0.5f, 0.3f);  // no way to go: any start direction
  EXPECT_NEAR(lengthOf(fly->initV), 1, 1e-5);
  app.advanceSeconds(0.6);
  EXPECT_FALSE(still);

  GameObject* spark = GameObject::create("spark");
  const engine::Ref<GameObject> instant(spark);
  // With a duration of 0 the object is put on its target within the call and can still be read
  // there; it is gone after the next frame.
  spark->AddComponent<SpiralFly>()->StartFly({0, 0, 0}, {5, 1, 0}, "", 0, 0.3f);
  EXPECT_EQ(spark->transform().position(), (Vector3{5, 1, 0}));
  app.runFrame();
  EXPECT_FALSE(instant);
}

TEST_F(SpiralFlyTest, CarriesItsEffectFromTheBattlePack) {
  loadBattlePack();
  fly->StartFly({0, 0, 0}, {1, 0, 0}, "eff_trail", 1, 0.3f);
  // The effect is found as a child of the card under its template's name, so it travels with the
  // card.
  GameObject* effect = card->Find("eff_trail");
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(effect->GetComponent<AverageMove>(), nullptr);
}

TEST_F(SpiralFlyTest, AMissingPackOrTemplateIsLoggedAndTheFlightGoesOn) {
  engine::Log::Capture log;
  // This flight must start before the pack is loaded to meet the missing pack. The two after it
  // find the pack but fail on the template, one absent and one that can't be built.
  fly->StartFly({0, 0, 0}, {1, 0, 0}, "eff_trail", 1, 0.3f);
  loadBattlePack();
  GameObject* second = GameObject::create("card2");
  second->AddComponent<SpiralFly>()->StartFly({0, 0, 0}, {1, 0, 0}, "eff_lost", 1, 0.3f);
  GameObject* third = GameObject::create("card3");
  third->AddComponent<SpiralFly>()->StartFly({0, 0, 0}, {1, 0, 0}, "eff_broken", 1, 0.3f);
  ASSERT_EQ(log.errors().size(), 3u);
  EXPECT_EQ(
      log.errors()[0],
      "SpiralFly on 'card': effect 'eff_trail' from 'battle.abd': the pack is not loaded; flying without the effect");
  EXPECT_EQ(log.errors()[1],
            "SpiralFly on 'card2': effect 'eff_lost' from 'battle.abd': the pack has no such template; flying without "
            "the effect");
  EXPECT_NE(log.errors()[2].find("'eff_broken' from 'battle.abd': "), std::string::npos) << log.errors()[2];
  EXPECT_NE(log.errors()[2].find("speed"), std::string::npos) << log.errors()[2];
  // Gives the half-built effect time to be removed, and lets the first card move to show that its
  // flight went on.
  app.runFrames(3);
  EXPECT_EQ(third->childCount(), 0u) << "the half-built effect stayed";
  EXPECT_NE(card->transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
