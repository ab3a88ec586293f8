/*
 * Plays clips on a small tree of objects and reads back transforms, colours, active flags and
 * messages as the app steps at 60 frames a second. Play looks up the targets by path below the
 * animated object, applies the first pose immediately and leaves the rest to later frames.
 * Expected values therefore follow from frames / 60 * speed, folded by the clip's wrap mode.
 * Messages come from the clip's events and reach components on the animated object, whose handlers
 * may call back into the animation.
 */
#include "platform/anim/animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/renderable.h"

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::GameObject;
using engine::WrapMode;

namespace {

// A graphic that draws nothing: enough to carry a colour for the tracks.
class Swatch : public engine::Cloneable<Swatch, engine::Graphic> {
 public:
  void draw(engine::RenderContext&) const override {}
};

// Counts the messages an animation sends to its object.
class EventLog : public engine::Component {
 public:
  std::vector<std::string> heard;
  void listen(const std::string& message) {
    // The handler keeps its own copy of the text, since it runs long after the reference passed to
    // listen() is gone. Messages nobody listened for are not recorded.
    onMessage(message, [this, message] { heard.push_back(message); });
  }
};

// Returns a clip that can still be changed, so a test can add events before handing it over as
// shared const data.
std::shared_ptr<AnimationClip> clipOf(std::string name, float length, WrapMode wrap,
                                      std::vector<engine::AnimationTrack> tracks) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->wrapMode = wrap;
  clip->tracks = std::move(tracks);
  return clip;
}

// `app` comes first because the stage is installed into it. The tree gives the paths "frame" and
// "frame/icon", counted from `card`.
struct AnimationTest : ::testing::Test {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  GameObject* card = GameObject::create("card");
  GameObject* frame = GameObject::create("frame", card);
  GameObject* icon = GameObject::create("icon", frame);

  // Sets no default clip, so playback waits for an explicit Play(). Each call adds another
  // Animation to the card.
  Animation* animate(std::shared_ptr<const AnimationClip> clip) {
    auto* a = card->AddComponent<Animation>();
    a->addClip(std::move(clip));
    return a;
  }
};

}  // namespace

TEST_F(AnimationTest, ChildPathScaleFollowsTheCurveFrameByFrame) {
  Animation* a = animate(clipOf("pulse", 1, WrapMode::Once,
                                {{"frame/icon", AnimatedProperty::ScaleX, AnimationCurve::linear(0, 1, 1, 2)},
                                 {"frame/icon", AnimatedProperty::ScaleY, AnimationCurve::linear(0, 1, 1, 3)}}));
  // An odd starting scale: x and y must jump to the first pose, while z has no track and has to
  // stay 5.
  icon->transform().setLocalScale({5, 5, 5});
  ASSERT_TRUE(a->Play("pulse"));
  EXPECT_EQ(icon->transform().localScale(), (engine::Vector3{1, 1, 5})) << "the first pose applies at once";
  // Half a second, so x is 1 + 0.5*1 = 1.5 and y is 1 + 0.5*2 = 2.
  app.runFrames(30);
  EXPECT_NEAR(icon->transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(icon->transform().localScale().y, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1) << "only the track's object moves";
  EXPECT_TRUE(a->isPlaying("pulse"));
  // Brings the clip to its full second, where the last pose stays and playback ends.
  app.runFrames(30);
  EXPECT_NEAR(icon->transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_FALSE(a->isPlaying()) << "a Once clip stops at its end";
}

TEST_F(AnimationTest, EveryPropertyFollowsItsTrack) {
  struct Case {
    AnimatedProperty property;
    std::function<float(GameObject&)> read;
  };
  // Takes a pointer to one colour channel and returns a reader for it, so the four channel rows
  // share one lambda.
  auto color = [](float engine::Color::*c) {
    return [c](GameObject& o) { return o.GetComponent<engine::Graphic>()->color.*c; };
  };
  const std::vector<Case> cases = {
      {AnimatedProperty::PositionX, [](GameObject& o) { return o.transform().localPosition().x; }},
      {AnimatedProperty::PositionY, [](GameObject& o) { return o.transform().localPosition().y; }},
      {AnimatedProperty::PositionZ, [](GameObject& o) { return o.transform().localPosition().z; }},
      {AnimatedProperty::ScaleX, [](GameObject& o) { return o.transform().localScale().x; }},
      {AnimatedProperty::ScaleY, [](GameObject& o) { return o.transform().localScale().y; }},
      {AnimatedProperty::ScaleZ, [](GameObject& o) { return o.transform().localScale().z; }},
      {AnimatedProperty::Rotation, [](GameObject& o) { return o.transform().localRotation(); }},
      {AnimatedProperty::AnchoredX, [](GameObject& o) { return o.rectTransform()->anchoredPosition.x; }},
      {AnimatedProperty::AnchoredY, [](GameObject& o) { return o.rectTransform()->anchoredPosition.y; }},
      {AnimatedProperty::SizeDeltaX, [](GameObject& o) { return o.rectTransform()->sizeDelta.x; }},
      {AnimatedProperty::SizeDeltaY, [](GameObject& o) { return o.rectTransform()->sizeDelta.y; }},
      {AnimatedProperty::GraphicRed, color(&engine::Color::r)},
      {AnimatedProperty::GraphicGreen, color(&engine::Color::g)},
      {AnimatedProperty::GraphicBlue, color(&engine::Color::b)},
      {AnimatedProperty::GraphicAlpha, color(&engine::Color::a)},
      {AnimatedProperty::GroupAlpha, [](GameObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha; }},
  };
  // Fresh objects for every row keep one property's track from touching what another row reads.
  // The face carries a rect, a graphic and a group, so each property in the table finds its
  // target.
  for (const auto& c : cases) {
    const std::string name(engine::animatedPropertyName(c.property));
    GameObject* panel = GameObject::create("panel_" + name, nullptr, GameObject::Kind::Interface);
    GameObject* face = GameObject::create("face", panel, GameObject::Kind::Interface);
    face->AddComponent<Swatch>();
    face->AddComponent<engine::CanvasGroup>();
    auto* a = panel->AddComponent<Animation>();
    // Halfway between 0.2 and 0.6 is 0.4, a value unlikely to be there by default.
    a->addClip(clipOf("fade", 1, WrapMode::Once, {{"face", c.property, AnimationCurve::linear(0, 0.2f, 1, 0.6f)}}));
    // Lives for one pass of the loop, so an error is blamed on the property that caused it.
    engine::Log::Capture log;
    ASSERT_TRUE(a->Play("fade"));
    app.runFrames(30);
    EXPECT_NEAR(c.read(*face), 0.4f, 1e-4f) << name;
    EXPECT_TRUE(log.errors().empty()) << name;
    // The name must lead back to the same property, or a track stored by name would drive
    // something else.
    EXPECT_EQ(engine::animatedPropertyFromName(name), c.property) << name;
  }
}

TEST_F(AnimationTest, ColourTracksTintAWorldSprite) {
  // A sprite renderer is not a Graphic, yet the Graphic colour tracks have to find and tint it.
  auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
  Animation* a = animate(clipOf("fade", 1, WrapMode::Once,
                                {{"frame/icon", AnimatedProperty::GraphicAlpha, AnimationCurve::linear(0, 1, 1, 0)},
                                 {"frame/icon", AnimatedProperty::GraphicGreen, AnimationCurve::constant(0.25f)}}));
  engine::Log::Capture log;
  ASSERT_TRUE(a->Play("fade"));
  app.runFrames(30);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(sprite->color.g, 0.25f);
  EXPECT_FLOAT_EQ(sprite->color.r, 1) << "a channel without a track keeps its value";
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnimationTest, ActiveTrackSwitchesTheObjectAsAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  // The track drives a child and not the card, because disabling the animated object itself would
  // stop the playback. Infinite tangents keep the value at exactly 1 or 0: on until 0.5, off until
  // 0.75, then on again.
  Animation* a = animate(clipOf("blink", 1, WrapMode::Once,
                                {{"frame", AnimatedProperty::Active,
                                  AnimationCurve({{0, 1, inf, inf}, {0.5f, 0, inf, inf}, {0.75f, 1, inf, inf}})}}));
  a->Play("blink");
  // The steps sample at 0.4, 0.6 and 0.8 seconds, one inside each stretch.
  app.advanceSeconds(0.4);
  EXPECT_TRUE(frame->activeSelf());
  app.advanceSeconds(0.2);
  EXPECT_FALSE(frame->activeSelf());
  app.advanceSeconds(0.2);
  EXPECT_TRUE(frame->activeSelf());
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensAfterTheEnd) {
  struct Case {
    WrapMode wrap;
    float position;
    bool playing;
  };
  // After 1.25 seconds of a one second clip, a loop is 0.25 into its second pass and ping-pong has
  // come back to 0.75. Once and ClampForever show the same pose and differ in whether the clip
  // still counts as playing.
  const std::vector<Case> cases = {
      {WrapMode::Once, 1.0f, false},
      {WrapMode::ClampForever, 1.0f, true},
      {WrapMode::Loop, 0.25f, true},
      {WrapMode::PingPong, 0.75f, true},
  };
  auto* a = card->AddComponent<Animation>();
  for (const auto& c : cases) {
    // Adding a clip under a name already in use replaces the earlier one, so one component serves
    // all the rows.
    a->addClip(clipOf("slide", 1, c.wrap, {{"", AnimatedProperty::PositionX, AnimationCurve::linear(0, 0, 1, 1)}}));
    a->Play("slide");
    app.advanceSeconds(1.25);
    EXPECT_NEAR(card->transform().localPosition().x, c.position, 1e-4f) << static_cast<int>(c.wrap);
    EXPECT_EQ(a->isPlaying("slide"), c.playing) << static_cast<int>(c.wrap);
  }
}

TEST_F(AnimationTest, StopFreezesThePoseAndPlayStartsOver) {
  Animation* a = animate(clipOf("slide", 1, WrapMode::Loop,
                                {{"frame", AnimatedProperty::PositionY, AnimationCurve::linear(0, 0, 1, 10)}}));
  // Fifteen frames at double speed are 15/60*2 = 0.5 of the clip, which puts y at 5.
  a->speed = 2;
  a->Play("slide");
  app.runFrames(15);  // 0.25 s at double speed
  EXPECT_NEAR(frame->transform().localPosition().y, 5, 1e-3f);
  // Stop leaves the object where it is but sets the clip time back to 0, so a later Play begins
  // again and does not resume.
  a->Stop();
  app.runFrames(10);
  EXPECT_NEAR(frame->transform().localPosition().y, 5, 1e-3f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(a->time(), 0);
  a->Play("slide");
  // Read without running a frame: Play itself puts the first pose back.
  EXPECT_NEAR(frame->transform().localPosition().y, 0, 1e-6f);
}

TEST_F(AnimationTest, PlaysAutomaticallyOnEachEnablingAndCopiesAnimateThemselves) {
  auto* a = card->AddComponent<Animation>();
  a->addClip(clipOf("appear", 1, WrapMode::Once,
                    {{"frame/icon", AnimatedProperty::GraphicAlpha, AnimationCurve::linear(0, 0, 1, 1)}}));
  icon->AddComponent<Swatch>();
  // Naming a default clip is what makes the animation start by itself, on its next frame.
  a->clip = "appear";
  // This frame starts the clip at time 0, so the 30 frames that follow make exactly half a second.
  app.runFrame();
  EXPECT_TRUE(a->isPlaying("appear"));
  app.runFrames(30);
  EXPECT_NEAR(icon->GetComponent<Swatch>()->color.a, 0.5f, 1e-4f);

  // The copy's paths are looked up below the copy, so its own icon fades and the original's is
  // untouched.
  GameObject* copy = engine::Instantiate(*card);
  auto* copied = copy->GetComponent<Animation>();
  EXPECT_EQ(copied->getClip("appear"), a->getClip("appear")) << "copies share the clip data";
  EXPECT_FALSE(copied->isPlaying()) << "the copy starts on its own first frame";
  app.runFrames(15);  // the copy starts in the first of these frames and moves in the other 14
  EXPECT_NEAR(copy->Find("frame/icon")->GetComponent<Swatch>()->color.a, 14.0f / 60, 1e-4f);
  // The original has moved for 30 + 15 = 45 frames, and 45/60 = 0.75.
  EXPECT_NEAR(icon->GetComponent<Swatch>()->color.a, 0.75f, 1e-4f);

  // Disabling ends playback at once, without waiting for a frame.
  card->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  card->SetActive(true);
  app.runFrame();
  EXPECT_NEAR(icon->GetComponent<Swatch>()->color.a, 0, 1e-6f) << "enabling again starts the default clip over";
}

TEST_F(AnimationTest, EventsFireOncePerPassInEveryWrapMode) {
  struct Case {
    WrapMode wrap;
    double seconds;
    std::vector<std::string> heard;
  };
  // A loop of 2.5 seconds makes two full passes and half a third, with "end" and the next "start"
  // both heard at each wrap. Ping-pong hears "hit" at 0.4, 1.6 on the way back and 2.4. At the
  // turning points, 1 and 2 seconds, "end" and "start" sound once, not once per direction.
  const std::vector<Case> cases = {
      {WrapMode::Once, 2.0, {"start", "hit", "end"}},
      {WrapMode::Loop, 2.5, {"start", "hit", "end", "start", "hit", "end", "start", "hit"}},
      {WrapMode::PingPong, 2.5, {"start", "hit", "end", "hit", "start", "hit"}},
  };
  auto* log = card->AddComponent<EventLog>();
  for (const char* m : {"start", "hit", "end"}) log->listen(m);
  auto* a = card->AddComponent<Animation>();
  for (const auto& c : cases) {
    // No tracks are needed: events fire from the clip's time alone.
    auto clip = clipOf("strike", 1, c.wrap, {});
    clip->events = {{0, "start"}, {0.4f, "hit"}, {1, "end"}};
    a->addClip(clip);
    // Cleared before Play, because the event at time 0 belongs to the new run and must not be
    // wiped.
    log->heard.clear();
    a->Play("strike");
    app.advanceSeconds(c.seconds);
    EXPECT_EQ(log->heard, c.heard) << static_cast<int>(c.wrap);
  }
}

// The handler calls Play while the clip is still sending its events, so the interrupted pass must
// be dropped: carrying on with it could send "late" an extra time.
TEST_F(AnimationTest, AHandlerMayRestartTheClip) {
  auto clip = clipOf("strike", 1, WrapMode::Once, {});
  clip->events = {{0.5f, "again"}, {0.9f, "late"}};
  Animation* a = animate(clip);
  auto* log = card->AddComponent<EventLog>();
  log->listen("late");
  int restarts = 0;
  log->onMessage("again", [&restarts, a] {
    // Restarts on the first call alone; without the condition every pass would begin again at 0.5
    // and never end.
    if (++restarts == 1) a->Play("strike");
  });
  a->Play("strike");
  // The first pass is cut off at 0.5 and the second lasts a full second, so everything is over by
  // 1.5.
  app.advanceSeconds(2.0);
  EXPECT_EQ(restarts, 2);
  EXPECT_EQ(log->heard, (std::vector<std::string>{"late"})) << "the restarted pass reaches 'late' once";
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(AnimationTest, MissingTargetsAndClipsAreNamedInTheLog) {
  // Three of the four tracks cannot resolve: there is no "glow" object, the icon was given no
  // graphic, and `frame` is a plain object without a rect.
  Animation* a = animate(clipOf("show", 1, WrapMode::Once,
                                {{"frame/glow", AnimatedProperty::ScaleX, AnimationCurve::constant(2)},
                                 {"frame/icon", AnimatedProperty::GraphicAlpha, AnimationCurve::constant(0)},
                                 {"frame", AnimatedProperty::SizeDeltaX, AnimationCurve::constant(3)},
                                 {"frame/icon", AnimatedProperty::ScaleY, AnimationCurve::constant(4)}}));
  engine::Log::Capture log;
  // Play succeeds as long as the clip exists; unresolved tracks are logged and skipped. An unknown
  // clip name makes it return false.
  EXPECT_TRUE(a->Play("show"));
  EXPECT_FALSE(a->Play("hide"));
  // Errors follow the order of the tracks, with the missing clip from the second call last.
  EXPECT_EQ(log.errors(), (std::vector<std::string>{
                              "Animation on 'card': clip 'show' track 'frame/glow' (localScale.x): no such object",
                              "Animation on 'card': clip 'show' track 'frame/icon' (color.a): no Graphic",
                              "Animation on 'card': clip 'show' track 'frame' (sizeDelta.x): no RectTransform",
                              "Animation on 'card': no clip named 'hide'",
                          }));
  EXPECT_FLOAT_EQ(icon->transform().localScale().y, 4) << "the tracks that found their targets still play";
}
