// The toolkit's behaviours as templates and copies make them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/animation.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "uikit/average_move.h"
#include "uikit/camera_anim.h"
#include "uikit/curve_color.h"
#include "uikit/curve_move.h"
#include "uikit/curve_scale.h"
#include "uikit/curve_sprite_fill.h"
#include "uikit/effect_sound.h"
#include "uikit/magic_tween.h"
#include "uikit/simple_tween_map.h"
#include "uikit/spiral_fly.h"
#include "uikit/tween_bar.h"
#include "uikit/ui_sound.h"
#include "uikit/word_tween.h"
#include "uikit_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;
using ::testing::HasSubstr;

// Loads components through object templates and applies one set of checks to both the loaded
// object and a copy of it, so a field that is read but lost in cloning is caught.
class ComponentsTest : public uikit_test::UikitTest {
 protected:
  // Loads the component from a template, then checks the original and a copy alike.
  template <class T, class Check>
  void loadAndCopy(const json& component, Check check, bool interface = false) {
    GameObject* go = fromTemplate(component, interface);
    T* loaded = go->GetComponent<T>();
    // A fatal assertion returns from this helper alone, so the calling test goes on with its next
    // component. It also keeps a null pointer from reaching `check`.
    ASSERT_NE(loaded, nullptr) << component.dump();
    check(*loaded);
    GameObject* copy = engine::Instantiate(*go);
    // Null here means that the copy lacks the component altogether, as opposed to having it with
    // wrong fields.
    ASSERT_NE(copy->GetComponent<T>(), nullptr) << "not copyable: " << component.dump();
    check(*copy->GetComponent<T>());
  }
};

TEST_F(ComponentsTest, TweensLoadTheirFields) {
  loadAndCopy<SimpleTweenMap>({{"type", "SimpleTweenMap"},
                               {"targetPos", {1, 2, 3}},
                               {"speed", 4},
                               {"localMode", true},
                               {"uguiMode", false},
                               {"targetLocalScale", {2, 2, 2}},
                               {"useScale", true},
                               {"time", 0.5}},
                              [](const SimpleTweenMap& c) {
                                EXPECT_EQ(c.targetPos, (Vector3{1, 2, 3}));
                                EXPECT_EQ(c.speed, 4);
                                EXPECT_TRUE(c.localMode);
                                EXPECT_FALSE(c.uguiMode);
                                EXPECT_EQ(c.targetLocalScale, (Vector3{2, 2, 2}));
                                EXPECT_TRUE(c.useScale);
                                EXPECT_EQ(c.time, 0.5f);
                              });
  loadAndCopy<MagicTween>(
      {{"type", "MagicTween"}, {"startPos", {1, 0}}, {"endPos", {0, 5}}, {"speed", 3}, {"followFromUI2World", false}},
      [](const MagicTween& c) {
        // The template gives two numbers for a vector of three; the missing z has to become 0.
        EXPECT_EQ(c.startPos, (Vector3{1, 0, 0}));
        EXPECT_EQ(c.endPos, (Vector3{0, 5, 0}));
        EXPECT_EQ(c.speed, 3);
        EXPECT_FALSE(c.followFromUI2World);
      });
  // No fields are checked here: the empty lambda leaves the test that the component can be created
  // from a template and copied.
  loadAndCopy<SpiralFly>({{"type", "SpiralFly"}}, [](const SpiralFly&) {});
  loadAndCopy<CurveScale>({{"type", "CurveScale"},
                           {"curve", {{"keys", {{0, 0, 0, 0}}}, {"postWrapMode", "PingPong"}}},
                           {"fromScale", {0.5, 0.5, 1}},
                           {"toScale", {3, 3, 1}},
                           {"useFromScaleMode", true}},
                          [](const CurveScale& c) {
                            // The wrap mode is written by name, in the form of a curve that is an
                            // object with keys and modes. The curves further down are bare lists
                            // of keys, so both forms are covered.
                            EXPECT_EQ(c.curve.postWrapMode, engine::WrapMode::PingPong);
                            EXPECT_EQ(c.fromScale, (Vector3{0.5f, 0.5f, 1}));
                            EXPECT_EQ(c.toScale, (Vector3{3, 3, 1}));
                            EXPECT_TRUE(c.useFromScaleMode);
                          });
  loadAndCopy<CurveMove>(
      {{"type", "CurveMove"}, {"tag", "rise"}, {"move", {{0, 0, 1, 1}, {1, 1, 1, 1}}}, {"dir", {0, 1}}},
      [](const CurveMove& c) {
        EXPECT_EQ(c.tag, "rise");
        // The keys run from 0, 0 to 1, 1 with slopes of 1 at both ends, which makes the curve a
        // straight line: half way along it is 0.5.
        EXPECT_FLOAT_EQ(c.move.evaluate(0.5f), 0.5f);
        EXPECT_EQ(c.dir, (Vector3{0, 1, 0}));
      });
  loadAndCopy<AverageMove>({{"type", "AverageMove"}, {"dir", {2, 0}}}, [](const AverageMove& c) {
    EXPECT_EQ(c.dir, (Vector3{2, 0, 0}));
  });
  loadAndCopy<WordTween>({{"type", "WordTween"},
                          {"posX", {{0, 0, 0, 0}, {1, 1, 0, 0}}},
                          {"posY", {{0, 0, 0, 0}, {1, 3, 0, 0}}},
                          {"scale", {{0, 1, 0, 0}}},
                          {"randomPosX", {-1, 1}},
                          {"randomPosY", {0.5, 2}},
                          {"randomScale", {1, 1.5}},
                          {"timeScale", 2}},
                         [](const WordTween& c) {
                           // Time 1 falls on the last key, so the result is that key's value, 3,
                           // whatever the slopes are.
                           EXPECT_FLOAT_EQ(c.posY.evaluate(1), 3);
                           // The random fields are pairs of lower and upper bound, which is why a
                           // pair in falling order is rejected in the test of bad fields.
                           EXPECT_EQ(c.randomPosX, (Vector2{-1, 1}));
                           EXPECT_EQ(c.randomPosY, (Vector2{0.5f, 2}));
                           EXPECT_EQ(c.randomScale, (Vector2{1, 1.5f}));
                           EXPECT_EQ(c.timeScale, 2);
                         });
}

TEST_F(ComponentsTest, ReferencesPointIntoTheirOwnCopy) {
  // The components name their targets by child name, and both children sit below the object that
  // carries the components. The fill image is shared by two components, the text likewise.
  assets.templates["hp_bar"] = {
      {"name", "hp_bar"},
      {"rect", json::object()},
      {"components",
       {{{"type", "TweenBar"}, {"fillBar", "fill"}, {"text", "txt_hp"}},
        {{"type", "CurveSpriteFill"}, {"image", "fill"}, {"fromValue", 0.25}, {"toValue", 0.5}},
        {{"type", "CurveColor"}, {"ui", "txt_hp"}, {"fromColor", "#ff0000"}, {"toColor", {0, 0, 1}}}}},
      {"children",
       {{{"name", "fill"}, {"components", {{{"type", "Image"}}}}},
        {{"name", "txt_hp"}, {"components", {{{"type", "Text"}}}}}}}};
  GameObject* bar = engine::instantiateTemplate("hp_bar", assets);
  GameObject* copy = engine::Instantiate(*bar);
  // Find starts from the object under test, so the expected pointers differ between the original
  // and the copy. A copy whose references still led to the original's children would fail in the
  // second round.
  for (GameObject* go : {bar, copy}) {
    const auto* tween = go->GetComponent<TweenBar>();
    EXPECT_EQ(tween->fillBar.get(), go->Find("fill")->GetComponent<engine::Image>());
    EXPECT_EQ(tween->text.get(), go->Find("txt_hp")->GetComponent<engine::Text>());
    const auto* fill = go->GetComponent<CurveSpriteFill>();
    EXPECT_EQ(fill->image.get(), go->Find("fill")->GetComponent<engine::Image>());
    EXPECT_EQ(fill->fromValue, 0.25f);
    EXPECT_EQ(fill->toValue, 0.5f);
    const auto* color = go->GetComponent<CurveColor>();
    EXPECT_EQ(color->ui.get(), go->Find("txt_hp")->GetComponent<engine::Text>());
    // Colours may be written as a hex string or as a list of numbers. Both are given without alpha
    // here, which then has to be 1.
    EXPECT_EQ(color->fromColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(color->toColor, (engine::Color{0, 0, 1, 1}));
  }
  // Writes through the copy alone. The copy's text becomes 3/4 while the original's stays empty,
  // which shows by behaviour what the pointer checks above show by address.
  copy->GetComponent<TweenBar>()->setData(3, 4);
  EXPECT_EQ(copy->Find("txt_hp")->GetComponent<engine::Text>()->text, "3/4");
  EXPECT_EQ(bar->Find("txt_hp")->GetComponent<engine::Text>()->text, "");
}

TEST_F(ComponentsTest, SoundsLoadClipsByName) {
  engine::Log::Capture log;  // no sound packs here: the music shown with the object is not found
  loadAndCopy<EffectSound>({{"type", "EffectSound"}, {"audio", "sfx_hit"}, {"delay", 0.5}}, [](const EffectSound& c) {
    // The clip keeps the name from the template even though there are no packs to find it in, so
    // loading a component doesn't depend on the sound being available.
    EXPECT_EQ(c.audio.name, "sfx_hit");
    EXPECT_EQ(c.delay, 0.5f);
  });
  loadAndCopy<UISound>(
      {{"type", "UISound"}, {"audio", "bgm_event"}, {"eventType", "ON_ENABLE"}, {"bgSound", true}, {"isDefault", true}},
      [](const UISound& c) {
        EXPECT_EQ(c.audio.name, "bgm_event");
        EXPECT_EQ(c.eventType, UISound::EventType::ON_ENABLE);
        EXPECT_TRUE(c.bgSound);
        EXPECT_TRUE(c.isDefault);
      },
      true);
  // The same message is expected twice, once from the loaded object and once from its copy, which
  // reports under the same object name. The list is compared as a whole, so EffectSound must not
  // log anything.
  EXPECT_EQ(log.errors(),
            std::vector<std::string>(2, "UISound on 'probe': sound 'bgm_event': no sound packs are loaded"));
}

TEST_F(ComponentsTest, BadFieldsAreTemplateErrorsNamingTheField) {
  struct Case {
    json component;
    // A part of the error text that has to appear: the field's name or the reason for the refusal.
    const char* problem;
  };
  // Each entry has one thing wrong: a key of three numbers where the others have four, an unknown
  // wrap mode, a misspelt curve field, bounds in falling order, an unknown event type, a progress
  // of 2 outside 0 to 1, and a field that EffectSound doesn't have.
  const Case cases[] = {
      {{{"type", "CurveScale"}, {"curve", {{"keys", {{0, 0, 0}}}}}}, "curve"},
      {{{"type", "CurveColor"}, {"curve", {{"keys", json::array()}, {"postWrapMode", "Bounce"}}}}, "unknown wrap mode"},
      {{{"type", "CurveMove"}, {"move", {{"keyz", json::array()}}}}, "unknown curve field 'keyz'"},
      {{{"type", "WordTween"}, {"randomScale", {2, 1}}}, "min must not exceed max"},
      {{{"type", "UISound"}, {"eventType", "ON_HOVER"}}, "unknown value 'ON_HOVER'"},
      {{{"type", "SimpleTweenMap"}, {"time", 2}}, "progress must lie within 0..1"},
      {{{"type", "EffectSound"}, {"volume", 1}}, "volume"},
  };
  for (const Case& c : cases) {
    // Adds the component's JSON to failures in this round, since the checks themselves don't say
    // which case they belong to.
    SCOPED_TRACE(c.component.dump());
    try {
      fromTemplate(c.component);
      // Reached when the bad component loads without an exception. The failure is recorded and the
      // loop goes on to the next case.
      ADD_FAILURE() << "loaded";
    } catch (const engine::TemplateError& e) {
      // The message has to name the object as well as the problem, so that a bad template can be
      // found from the error alone.
      EXPECT_THAT(e.what(), HasSubstr("probe"));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
}

// Sets up a camera object with named clips and the component that picks among them; both pointers
// refer to components on that one object.
class CameraAnimTest : public ComponentsTest {
 protected:
  CameraAnimTest() {
    json clips = json::array();
    // The names test how clips are matched to a shake id: 1 has a single clip, 2 has two variants,
    // shake20 starts with the same characters as shake 2 but is a different id, and idle is no
    // shake at all.
    for (const char* name : {"shake1", "shake2_soft", "shake2_hard", "shake20", "idle"})
      clips.push_back({{"name", name}, {"length", 0.5}});
    assets.templates["camera"] = {{"name", "camera"},
                                  {"components",
                                   {{{"type", "Animation"}, {"playAutomatically", false}, {"clips", clips}},
                                    {{"type", "CameraAnim"}, {"animator", ""}}}}};
    GameObject* camera = engine::instantiateTemplate("camera", assets);
    animation = camera->GetComponent<engine::Animation>();
    anim = camera->GetComponent<CameraAnim>();
  }
  engine::Animation* animation;
  CameraAnim* anim;
};

TEST_F(CameraAnimTest, AShakeIdPlaysOneOfItsClipsPickedByTheRandomNumber) {
  // The remaining checks query `animation`, so they are valid only if the component drives that
  // same object.
  ASSERT_EQ(anim->animator.get(), animation);
  anim->PlayShake(1);
  EXPECT_TRUE(animation->isPlaying("shake1"));

  for (int seed = 1; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    // Draws the number that PlayShake is going to see. Below 0.5 the first of the two variants is
    // expected, from 0.5 on the second: 0.3 gives soft and 0.7 gives hard. Were shake20 counted as
    // a third variant, the split would no longer lie at 0.5.
    const bool hard = engine::Random::value() >= 0.5f;
    // Seeding again rewinds the generator; without it PlayShake would get the second number of the
    // sequence and the prediction would be off.
    engine::Random::InitState(seed);
    anim->PlayShake(2);
    EXPECT_TRUE(animation->isPlaying(hard ? "shake2_hard" : "shake2_soft")) << "seed " << seed;
  }
}

TEST_F(CameraAnimTest, NoShakeForZeroAndALoggedErrorForAnUnknownShake) {
  engine::Random::InitState(5);
  anim->PlayShake(0);
  EXPECT_FALSE(animation->isPlaying());
  // If PlayShake(0) had drawn a number, this would be the second one after seed 5 and would differ
  // from the first one drawn below. Leaving the sequence alone keeps other random results the same
  // whether or not a zero shake is requested.
  const float next = engine::Random::value();
  engine::Random::InitState(5);
  EXPECT_EQ(engine::Random::value(), next) << "a shake of 0 drew a number";

  engine::Log::Capture log;
  // None of the clips belongs to id 3, so the call must log one error naming the object and the
  // id, and start nothing in its place.
  anim->PlayShake(3);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(log.errors(), std::vector<std::string>{"CameraAnim on 'camera': no clip for shake 3"});
}

}  // namespace
