/*
 * Runs the toolkit's tweening components on simulated frames of a sixtieth of a second and
 * compares positions, scales, fills, colours and texts with values worked out by hand. The curves
 * are straight lines or constants, so an expected number follows from the elapsed time alone.
 * Where a component draws random values, the test seeds the generator and repeats the draws in the
 * same order. Tests of tweens that end also run past the end, to see that the target holds, that a
 * callback is not repeated or that the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "uikit/average_move.h"
#include "uikit/curve_color.h"
#include "uikit/curve_move.h"
#include "uikit/curve_scale.h"
#include "uikit/curve_sprite_fill.h"
#include "uikit/magic_tween.h"
#include "uikit/simple_tween_map.h"
#include "uikit/tween_bar.h"
#include "uikit/vector_math.h"
#include "uikit/word_tween.h"
#include "uikit_fixture.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Vector3;

class TweenTest : public uikit_test::UikitTest {};

float distance(Vector3 a, Vector3 b) { return lengthOf(a - b); }

TEST_F(TweenTest, SimpleTweenMapArrivesAfterOneOverSpeedSeconds) {
  struct Case {
    float speed;
    bool local, interface;
  };
  // The rows choose the space in which the target is meant: world, local to the parent, and the
  // anchored position of an interface rectangle. The lambda where() reads back in that same space.
  for (const Case c : {Case{4, false, false}, Case{4, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " local " << c.local << " ui " << c.interface);
    GameObject* parent =
        GameObject::create("map", nullptr, c.interface ? GameObject::Kind::Interface : GameObject::Kind::World);
    // Moves the parent off the origin, so that local and world positions differ by 50 and a mix-up
    // of the two shows.
    parent->transform().setLocalPosition({50, 0, 0});
    GameObject* go =
        GameObject::create("marker", parent, c.interface ? GameObject::Kind::Interface : GameObject::Kind::World);
    auto* tween = go->AddComponent<SimpleTweenMap>();
    tween->uguiMode = c.interface;
    tween->useScale = true;
    tween->targetLocalScale = {2, 2, 1};
    const Vector3 target{100, -40, 0};
    tween->reset(target, c.speed, c.local);
    const auto where = [&] {
      return c.interface ? Vector3{go->rectTransform()->anchoredPosition.x, go->rectTransform()->anchoredPosition.y, 0}
             : c.local   ? go->transform().localPosition()
                         : go->transform().position();
    };
    const double arrival = 1.0 / c.speed;
    // The tween's time is a share of the way and not seconds: at speed 4 the arrival is at 0.25 s,
    // and after 0.2 s it reads 0.8.
    app.advanceSeconds(arrival * 0.8);
    EXPECT_NEAR(tween->time, 0.8, 0.02);
    EXPECT_GT(distance(where(), target), 0);
    app.advanceSeconds(arrival * 0.2);
    EXPECT_NEAR(tween->time, 1, 1e-5);
    EXPECT_LT(distance(where(), target), 1e-3f);
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4);
    app.runFrames(3);
    EXPECT_LT(distance(where(), target), 1e-4f);
    engine::Destroy(parent);
    app.runFrame();
  }
}

TEST_F(TweenTest, MagicTweenFollowsAMovingObjectAndFinishesOnceOnArrival) {
  GameObject* pile = GameObject::create("pile");
  pile->transform().setPosition({3, 0, 0});
  GameObject* card = GameObject::create("card");
  auto* tween = card->AddComponent<MagicTween>();
  tween->startPos = {0, 0, 0};
  tween->endPos = {100, 100, 0};  // replaced by the followed object
  tween->speed = 2;
  tween->followItem = pile;
  int finished = 0;
  tween->onFinish = [&finished] { ++finished; };

  // Half a second at speed 2 covers 1 unit, along x toward the followed object.
  app.advanceSeconds(0.5);
  EXPECT_NEAR(card->transform().position().x, 1, 1e-3);
  EXPECT_NEAR(card->transform().position().y, 0, 1e-6);
  // The distance covered is kept and laid off from the start along the new direction. The card
  // therefore jumps to x = 0 and y = 1 + 2/60, about 1.033, instead of bending away from where it
  // stood.
  pile->transform().setPosition({0, 3.99f, 0});  // the end moves: the way is now along y
  app.runFrame();
  EXPECT_NEAR(card->transform().position().y, 1 + 2.0 / 60, 1e-3);
  EXPECT_NEAR(card->transform().position().x, 0, 1e-6);
  EXPECT_EQ(finished, 0);

  // The way of 3.99 units takes just under 2 s at speed 2, and about 2.12 s have passed after
  // this.
  app.advanceSeconds(1.6);
  EXPECT_EQ(finished, 1);
  // On arrival the component removes itself and the card stays, so later frames have nothing left
  // that could call onFinish again.
  EXPECT_EQ(card->GetComponent<MagicTween>(), nullptr);
  EXPECT_NEAR(card->transform().position().y, 3.99f, MagicTween::kArrivedDistance);
  EXPECT_LE(card->transform().position().y, 3.99f) << "went beyond the end";
  app.runFrames(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, MagicTweenKeepsTheLastEndOfAFollowedObjectThatIsGone) {
  GameObject* target = GameObject::create("monster");
  target->transform().setPosition({0, 1, 0});
  auto* tween = GameObject::create("spark")->AddComponent<MagicTween>();
  tween->speed = 1;
  tween->followItem = target;
  bool finished = false;
  tween->onFinish = [&finished] { finished = true; };
  // This frame lets the tween read the followed position before the object is destroyed. It then
  // goes on to (0, 1, 0), 1 unit away at speed 1.
  app.runFrame();
  engine::Destroy(target);
  app.advanceSeconds(1.1);
  EXPECT_TRUE(finished);
}

class TweenBarTest : public TweenTest {
 protected:
  TweenBarTest() {
    GameObject* bar = GameObject::create("hp_bar", nullptr, GameObject::Kind::Interface);
    fill = GameObject::create("fill", bar, GameObject::Kind::Interface)->AddComponent<engine::Image>();
    label = GameObject::create("txt_hp", bar, GameObject::Kind::Interface)->AddComponent<engine::Text>();
    tween = bar->AddComponent<TweenBar>();
    tween->fillBar = fill;
    tween->text = label;
  }
  // Reads the number before the slash, since stoi stops at the first character that is no digit:
  // "57/100" gives 57.
  int shown() const { return std::stoi(label->text); }

  engine::Image* fill;
  engine::Text* label;
  TweenBar* tween;
};

TEST_F(TweenBarTest, SetDataShowsValueOverMaxAndFillsItsShare) {
  tween->setData(30, 120);
  EXPECT_EQ(label->text, "30/120");
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
  // A maximum of 0 shows an empty bar instead of dividing by it, and the text still gives both
  // numbers.
  tween->setData(7, 0);
  EXPECT_EQ(label->text, "7/0");
  EXPECT_EQ(fill->fillAmount, 0);
}

TEST_F(TweenBarTest, TweenCountsInWholeNumbersAndEndsExactlyOnTheTarget) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{50, 80}, Case{80, 50}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    tween->setDataTween(c.from, 100, c.to, 1.2f);
    // The starting value must show at once, before a frame has run.
    EXPECT_EQ(label->text, std::to_string(c.from) + "/100");
    std::set<int> seen;
    int previous = c.from;
    for (int frame = 1; frame < 72; ++frame) {  // 1.2 s are 72 frames
      app.runFrame();
      const int now = shown();
      EXPECT_EQ(label->text, std::to_string(now) + "/100");
      EXPECT_LE(std::abs(now - c.from), std::abs(c.to - c.from)) << "beyond the target at frame " << frame;
      // Only the upward count is held to this; on the way down the test accepts the target number
      // before the last frame.
      if (c.to > c.from) {
        EXPECT_LT(now, c.to) << "at the target early, frame " << frame;
      }
      // The product is negative only when a step goes against the overall change, so one check
      // serves both directions. Zero is allowed because the number may stand still for a frame.
      EXPECT_GE((now - previous) * (c.to - c.from), 0) << "went backwards at frame " << frame;
      previous = now;
      seen.insert(now);
    }
    // There are 30 whole steps between the two values and 71 frames to show them in; asking for 25
    // leaves room for a few to be missed.
    EXPECT_GE(seen.size(), 25u) << "skipped most of the numbers between";
    app.runFrame();
    EXPECT_EQ(label->text, std::to_string(c.to) + "/100");
    EXPECT_FLOAT_EQ(fill->fillAmount, c.to / 100.0f);
    app.runFrames(3);
    EXPECT_EQ(label->text, std::to_string(c.to) + "/100");
  }
}

TEST_F(TweenBarTest, TweenOfNoTimeShowsTheTargetAtOnce) {
  tween->setDataTween(10, 40, 30, 0);
  EXPECT_EQ(label->text, "30/40");
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
}

TEST_F(TweenTest, CurveMoveAndAverageMoveStepTheirObject) {
  GameObject* go = GameObject::create("flame");
  auto* curveMove = go->AddComponent<CurveMove>();
  curveMove->move = AnimationCurve::linear(0, 0, 1, 10);
  curveMove->initPos = {1, 2, 0};
  // With dt at half of len the curve is read at 0.5, where it gives 5, and x goes from 1 to 1 - 5
  // = -4.
  curveMove->dt = 0.25f;
  curveMove->len = 0.5f;
  curveMove->execute();
  EXPECT_EQ(go->transform().position(), (Vector3{-4, 2, 0}));  // five units along the left vector
  // A length of 0 gives the curve's end value, 10, so x becomes 1 - 10 = -9.
  curveMove->len = 0;
  curveMove->execute();
  EXPECT_EQ(go->transform().position(), (Vector3{-9, 2, 0}));

  auto* averageMove = go->AddComponent<AverageMove>();
  // dir is in units a second, so 60 makes 1 unit in a frame and y goes from 2 to 3.
  averageMove->dir = {0, 60, 0};
  app.runFrame();
  averageMove->execute();
  EXPECT_NEAR(go->transform().position().y, 3, 1e-4);
}

TEST_F(TweenTest, CurveSpriteFillFollowsItsCurveFromEachPlay) {
  GameObject* go = GameObject::create("img_cd", nullptr, GameObject::Kind::Interface);
  auto* image = go->AddComponent<engine::Image>();
  auto* fill = go->AddComponent<CurveSpriteFill>();
  fill->curve = AnimationCurve::linear(0, 0, 1, 1);
  // This waiting time must not count, as the curve is timed from playEffect. Half a second into
  // the play the fill is halfway from 0.2 to 0.6.
  app.advanceSeconds(2);
  fill->playEffect(0.2f, 0.6f);
  app.advanceSeconds(0.5);
  EXPECT_NEAR(image->fillAmount, 0.4f, 1e-4);
  app.advanceSeconds(1);
  EXPECT_NEAR(image->fillAmount, 0.6f, 1e-6);
  // One argument gives only the end: the fill starts at its present 0.6, and one frame adds a
  // sixtieth of the remaining 0.4.
  fill->playEffect(1.0f);  // from where it stands
  app.runFrame();
  EXPECT_NEAR(image->fillAmount, 0.6f + 0.4f / 60, 1e-4);
}

TEST_F(TweenTest, CurveScaleLoopsOnTheGameClockAndRestoresItsStartWhenDisabled) {
  // The object stays hidden until the curve and the scale mode are set, so that enabling finds
  // them complete.
  const auto glow = [](bool fromMode) {
    GameObject* go = GameObject::create("img_glow");
    go->SetActive(false);
    go->transform().setLocalScale({3, 3, 1});
    auto* scale = go->AddComponent<CurveScale>();
    scale->curve = AnimationCurve::linear(0, 0, 1, 2);  // above 1 it is held at 1
    scale->curve.postWrapMode = engine::WrapMode::Loop;
    scale->useFromScaleMode = fromMode;
    scale->toScale = {5, 5, 1};
    go->SetActive(true);
    return scale;
  };
  CurveScale* fromOwn = glow(false);
  CurveScale* fromGiven = glow(true);
  app.advanceSeconds(1.25);  // the looping curve reads 0.5
  // Halfway from the object's own 3 to 5 is 4. In the other mode the start is 1, not the object's
  // scale, so halfway is 3.
  EXPECT_NEAR(fromOwn->transform().localScale().x, 4, 1e-3);
  EXPECT_NEAR(fromGiven->transform().localScale().x, 3, 1e-3);
  app.advanceSeconds(0.5);  // reads 1.5, held at 1
  EXPECT_NEAR(fromOwn->transform().localScale().x, 5, 1e-6);
  fromOwn->setEnabled(false);
  fromGiven->setEnabled(false);
  // Disabling puts back the start of the blend, which in the second mode is 1 although the object
  // itself began at 3.
  EXPECT_EQ(fromOwn->transform().localScale(), (Vector3{3, 3, 1}));
  EXPECT_EQ(fromGiven->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, CurveColorBlendsBetweenItsColours) {
  GameObject* go = GameObject::create("txt_warn", nullptr, GameObject::Kind::Interface);
  auto* text = go->AddComponent<engine::Text>();
  auto* color = go->AddComponent<CurveColor>();
  // The text goes a quarter of the way from opaque white to toColor: green and alpha drop from 1
  // to 0.75, and red is 1 at both ends.
  color->curve = AnimationCurve::constant(0.25f);
  color->toColor = {1, 0, 0, 0};
  app.runFrame();
  EXPECT_FLOAT_EQ(text->color.r, 1);
  EXPECT_FLOAT_EQ(text->color.g, 0.75f);
  EXPECT_FLOAT_EQ(text->color.a, 0.75f);
}

TEST_F(TweenTest, WordTweenFloatsWithItsDrawnSpreadAndIsDestroyedAfterOneUnitOfCurveTime) {
  engine::Random::InitState(7);
  GameObject* word = GameObject::create("txt_damage");
  word->SetActive(false);
  word->transform().setLocalPosition({1, 1, 0});
  word->transform().setLocalScale({2, 2, 1});
  auto* tween = word->AddComponent<WordTween>();
  tween->posX = AnimationCurve::linear(0, 0, 1, 1);
  tween->posY = AnimationCurve::linear(0, 0, 1, 2);
  tween->scale = AnimationCurve::constant(1.5f);
  tween->randomPosX = {-1, 1};
  tween->randomPosY = {2, 3};
  tween->randomScale = {0.5f, 1};
  tween->timeScale = 2;
  word->SetActive(true);

  // Seeds as before the activation and repeats the draws. The order x, y, scale must match the
  // component's, or the values land in the wrong places.
  engine::Random::InitState(7);
  const float x = engine::Random::Range(-1.0f, 1.0f), y = engine::Random::Range(2.0f, 3.0f),
              s = engine::Random::Range(0.5f, 1.0f);
  EXPECT_EQ(tween->randomValues, (Vector3{x, y, s}));
  app.advanceSeconds(0.25);  // curve time 0.5
  // At curve time 0.5 posX reads 0.5 and posY reads 1. Each is multiplied by its draw and added to
  // the starting position, while the scale is the product of the start, the curve and the draw.
  EXPECT_NEAR(word->transform().localPosition().x, 1 + 0.5f * x, 1e-4);
  EXPECT_NEAR(word->transform().localPosition().y, 1 + 1.0f * y, 1e-4);
  EXPECT_NEAR(word->transform().localScale().x, 2 * 1.5f * s, 1e-5);
  const engine::Ref<GameObject> ref(word);
  // At 0.45 s the curve time is 0.9 and the word is still there; at 0.55 s it is 1.1, past the
  // end.
  app.advanceSeconds(0.2);
  EXPECT_TRUE(ref);
  app.advanceSeconds(0.1);
  EXPECT_FALSE(ref);
}

}  // namespace
