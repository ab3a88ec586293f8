/*
 * Checks how animation clips are read from JSON and how Animation and AudioSource components are
 * built from template fields. JSON goes through the component registry's entry and a field reader
 * into a component, which is put on a new object and then run by app frames. Failures are compared
 * by their whole message, because the text must lead to the template, field, clip, track or key at
 * fault. Media components have to be registered before anything is loaded by type name, and the
 * static clip resolver is cleared after each test.
 */
#include "platform/anim/media_components.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/sine_wav.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_clip_json.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

using engine::AnimatedProperty;
using engine::Animation;
using engine::AudioSource;
using engine::GameObject;
using nlohmann::json;

namespace {

// Stands in where the field reader needs a resolver. The components loaded here should need no
// sprite or font, so a request for one throws and fails the test.
class NoAssets : public engine::AssetResolver {
 public:
  std::shared_ptr<const engine::Sprite> sprite(std::string_view name) override {
    throw std::runtime_error("no sprite " + std::string(name));
  }
  std::shared_ptr<const engine::FontFace> font(std::string_view name) override {
    throw std::runtime_error("no font " + std::string(name));
  }
  bool hasTemplate(std::string_view) override { return false; }
};

// A key is [time, value, inTangent, outTangent]. JSON has no infinity, so infinite tangents are
// written as the strings "inf" and "-inf". The second track has no path, and the events are out of
// time order, so the reader has to supply the empty path and do the sorting.
const char* kRevealClip = R"({
  "name": "reveal", "length": 0.5, "wrapMode": "PingPong",
  "tracks": [
    {"path": "face", "property": "canvasGroup.alpha", "keys": [[0, 0, 0, 2], [0.5, 1, 2, 0]]},
    {"property": "active", "keys": [[0, 1, "inf", "-inf"]]}
  ],
  "events": [{"time": 0.5, "message": "OnShown"}, {"time": 0.1, "message": "OnBegin"}]
})";

struct MediaComponentsTest : ::testing::Test {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  NoAssets assets;
  // load() finds types by name in the registry, so they must be registered before the test body
  // runs.
  MediaComponentsTest() { engine::registerMediaComponents(); }
  // The resolver a test installs refers to that test's local variables, so it must not survive the
  // test.
  ~MediaComponentsTest() override { AudioSource::clipResolver = nullptr; }

  // Builds the component as a template would and puts it on a new object.
  template <class T>
  T* load(const char* type, const json& fields) {
    const auto* entry = engine::ComponentRegistry::instance().find(type);
    EXPECT_NE(entry, nullptr) << type;
    auto component = entry->make();
    // The last argument says where the fields came from; it opens the message of each error the
    // template cases expect.
    engine::FieldReader reader(fields, assets, "reward_panel.json: panel");
    entry->load(*component, reader);
    reader.finish();
    // The object is created only after reading has succeeded, so a refused template leaves none
    // behind, and the component has its settings before it is attached. The cast is unchecked: T
    // must be the type registered under `type`, or a base of it.
    return static_cast<T*>(GameObject::create("panel")->AddComponent(std::move(component)));
  }
};

}  // namespace

TEST_F(MediaComponentsTest, ClipsReadFromJsonKeepEveryPart) {
  const auto clip = engine::animationClipFromJson(json::parse(kRevealClip));
  EXPECT_EQ(clip->name, "reveal");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->wrapMode, engine::WrapMode::PingPong);
  ASSERT_EQ(clip->tracks.size(), 2u);
  EXPECT_EQ(clip->tracks[0].path, "face");
  EXPECT_EQ(clip->tracks[0].property, AnimatedProperty::GroupAlpha);
  EXPECT_EQ(clip->tracks[0].curve.keys(), (std::vector<engine::Keyframe>{{0, 0, 0, 2}, {0.5f, 1, 2, 0}}));
  EXPECT_EQ(clip->tracks[1].path, "");
  // Read from the string "-inf"; a plain number could not express it.
  EXPECT_EQ(clip->tracks[1].curve.keys().front().outTangent, -std::numeric_limits<float>::infinity());
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].message, "OnBegin") << "events come in time order";
  EXPECT_EQ(clip->events[1].message, "OnShown");
}

TEST_F(MediaComponentsTest, DamagedClipsSayWhereTheyAreWrong) {
  struct Case {
    const char* clip;
    const char* message;
  };
  // Each message narrows down from clip to track or event to key, counting from 0: in the case
  // with two tracks the first is sound, and the short second key of the second track is "track 1:
  // key 1". The misspelt 'lenght' shows that unknown fields are refused and not ignored.
  const std::vector<Case> cases = {
      {R"({"length": 1})", "animation clip: expected an object with a string 'name'"},
      {R"({"name": "show", "lenght": 1})", "clip 'show': unknown field 'lenght'"},
      {R"({"name": "show", "length": -1})", "clip 'show': length must not be negative"},
      {R"({"name": "show", "wrapMode": "Sometimes"})", "clip 'show': unknown wrapMode 'Sometimes'"},
      {R"({"name": "show", "tracks": {}})", "clip 'show': tracks must be an array"},
      {R"({"name": "show", "tracks": [{"keys": []}]})", "clip 'show': track 0: missing 'property'"},
      {R"({"name": "show", "tracks": [{"property": "color.q"}]})", "clip 'show': track 0: unknown property 'color.q'"},
      {R"({"name": "show", "tracks": [{"property": "active"}, {"property": "active", "keys": [[0, 1, 0, 0], [1, 2]]}]})",
       "clip 'show': track 1: key 1: expected [time, value, inTangent, outTangent]"},
      {R"({"name": "show", "tracks": [{"property": "active", "keys": [[0, 1, "steep", 0]]}]})",
       "clip 'show': track 0: key 0: inTangent must be a number, \"inf\" or \"-inf\""},
      {R"({"name": "show", "events": [{"time": 1}]})", "clip 'show': event 0: missing 'message'"},
  };
  for (const auto& c : cases) {
    try {
      engine::animationClipFromJson(json::parse(c.clip));
      ADD_FAILURE() << "accepted " << c.clip;
    } catch (const std::invalid_argument& e) {
      // Only std::invalid_argument is caught; another exception type, such as a JSON syntax error,
      // escapes and fails the test.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(MediaComponentsTest, TemplatesBuildAnimationsThatPlay) {
  // json::array is spelled out because nlohmann's brace lists can turn into an object or a plain
  // copy, depending on their contents.
  json fields = {{"clips", json::array({json::parse(kRevealClip)})}, {"clip", "reveal"}, {"speed", 2}};
  // Started before loading, so an error logged at any step up to the last frame is noticed.
  engine::Log::Capture log;
  auto* a = load<Animation>("Animation", fields);
  // The track's path "face" names a child of the animated object. The child is added after the
  // component but before the first frame, in time for playback to find it.
  GameObject* face = GameObject::create("face", &a->gameObject(), GameObject::Kind::Interface);
  auto* group = face->AddComponent<engine::CanvasGroup>();
  EXPECT_EQ(a->clip, "reveal");
  EXPECT_FLOAT_EQ(a->speed, 2);
  EXPECT_TRUE(a->playAutomatically);
  ASSERT_NE(a->getClip("reveal"), nullptr);
  EXPECT_EQ(a->getClip("reveal")->tracks.size(), 2u);
  // playAutomatically is true without being in the fields, so this frame starts the clip; nothing
  // calls Play.
  app.runFrame();
  EXPECT_TRUE(a->isPlaying("reveal"));
  app.runFrames(6);  // 0.1 s at double speed: clip time 0.2 on a rise of slope 2
  // Both tangents equal the slope between the keys, 1 / 0.5 = 2, so the curve is a straight line
  // and alpha is 2 * 0.2 = 0.4.
  EXPECT_NEAR(group->alpha, 0.4f, 1e-5f);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(MediaComponentsTest, TemplateErrorsNameTheFieldAndTheClip) {
  struct Case {
    const char* type;
    json fields;
    const char* message;
  };
  // A brace list of pairs that start with a string becomes a JSON object. Lists of clips therefore
  // need json::array, and the third case without it gives "clips" an object, which is refused.
  const std::vector<Case> cases = {
      {"Animation",
       {{"clips", json::array({{{"name", "show"}, {"wrapMode", "Twice"}}})}},
       "reward_panel.json: panel: field 'clips': clip 'show': unknown wrapMode 'Twice'"},
      {"Animation",
       {{"clips", json::array({{{"name", "show"}}, {{"name", "show"}}})}},
       "reward_panel.json: panel: field 'clips': two clips named 'show'"},
      {"Animation",
       {{"clips", {{"name", "show"}}}},
       "reward_panel.json: panel: field 'clips': must be an array of clips"},
      {"Animation", {{"clip", "hide"}}, "reward_panel.json: panel: field 'clip': no clip named 'hide' among the clips"},
      {"Animation", {{"loop", true}}, "reward_panel.json: panel: field 'loop': unknown field"},
      {"AudioSource", {{"volume", 1.5}}, "reward_panel.json: panel: field 'volume': must lie within 0..1"},
      {"AudioSource", {{"loop", "yes"}}, "reward_panel.json: panel: field 'loop': expected true or false"},
  };
  for (const auto& c : cases) {
    try {
      // Loading as the base class Component lets one loop cover both types, since only the error
      // is of interest.
      load<engine::Component>(c.type, c.fields);
      ADD_FAILURE() << "accepted " << c.fields.dump();
    } catch (const engine::TemplateError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(MediaComponentsTest, TemplateSourcesFindTheirClipByNameWhenPlayed) {
  const std::shared_ptr<const engine::AudioClip> clip =
      engine::decodeAudioClip("bgm_peak.ogg", media_test::sineWav(0.5));
  std::vector<std::string> asked;
  // Records each name it is asked for, so the test can tell when and how often the lookup happens.
  AudioSource::clipResolver = [&](std::string_view name) -> std::shared_ptr<const engine::AudioClip> {
    asked.emplace_back(name);
    return clip;
  };
  json fields = {{"tag", "bgSound"}, {"clip", "bgm_peak"},  {"volume", 0.25},    {"loop", true},
                 {"mute", true},     {"playOnAwake", true}, {"fadeSeconds", 0.5}};
  auto* s = load<AudioSource>("AudioSource", fields);
  EXPECT_EQ(s->tag, "bgSound");
  EXPECT_EQ(s->clipName, "bgm_peak");
  EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  EXPECT_TRUE(s->mute());
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->fadeSeconds, 0.5f);
  EXPECT_TRUE(asked.empty()) << "the clip is looked up when played, not when loaded";
  // playOnAwake starts the source in this frame, which causes the single lookup. Being muted
  // doesn't hold playback back: the clip is playing afterwards.
  app.runFrame();
  EXPECT_EQ(asked, (std::vector<std::string>{"bgm_peak"}));
  EXPECT_EQ(s->playingClip(), clip);
  EXPECT_EQ(AudioSource::findByTag("bgSound"), s);
}
