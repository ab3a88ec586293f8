/*
 * Gives tests a headless app with an installed stage and an in-memory asset resolver, so
 * components can be built from JSON. The base fixture registers the component types; a test then
 * stores a template and instantiates it by name. One derived fixture builds a pack from source
 * files and runs frames until it has loaded, while the other creates two audio sources and points
 * the shared clip resolver at a map of generated tones. Both touch static state that outlives the
 * fixture, so their destructors reset it before the next test.
 */
#pragma once
// A headless app and stage for the toolkit's behaviours, silent sounds made in code, the two tagged
// audio sources of the scene, and templates given as JSON.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "frame/path_manager.h"
#include "media/sine_wav.h"
#include "platform/anim/media_components.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/pack/pack_builder.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "uikit/register_uikit_components.h"

namespace uikit_test {

// The WAV bytes are made in memory and go through the engine's own decoder, so no sound file is
// needed.
inline std::shared_ptr<const engine::AudioClip> tone(const std::string& name, double seconds) {
  return engine::decodeAudioClip(name, media_test::sineWav(seconds));
}

// Templates and sprites by name; no fonts.
class JsonTemplates : public engine::AssetResolver {
 public:
  // The transparent std::less<> lets find and contains take a string_view without building a
  // std::string.
  std::map<std::string, nlohmann::json, std::less<>> templates;
  std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> sprites;

  std::shared_ptr<const engine::Sprite> sprite(std::string_view name) override {
    const auto it = sprites.find(name);
    if (it == sprites.end()) throw std::runtime_error("no sprite " + std::string(name));
    return it->second;
  }
  std::shared_ptr<const engine::FontFace> font(std::string_view name) override {
    throw std::runtime_error("no font " + std::string(name));
  }
  bool hasTemplate(std::string_view name) override { return templates.contains(name); }
  std::shared_ptr<const nlohmann::json> templateJson(std::string_view name) override {
    const auto it = templates.find(name);
    if (it == templates.end()) throw std::runtime_error("no template " + std::string(name));
    // Hands out a copy, so JSON already given out stays unchanged when a test overwrites the map
    // entry.
    return std::make_shared<const nlohmann::json>(it->second);
  }
};

class UikitTest : public ::testing::Test {
 protected:
  UikitTest() {
    engine::registerRenderComponents();
    engine::registerMediaComponents();
    registerUikitComponents();
  }

  // Builds a one-object template holding `component` (a {"type": ..., fields} object).
  engine::GameObject* fromTemplate(const nlohmann::json& component, bool interface = false) {
    // json::array keeps the list explicit; a braced single json value may otherwise collapse into
    // the value itself.
    nlohmann::json root = {{"name", "probe"}, {"components", nlohmann::json::array({component})}};
    if (interface) root["rect"] = nlohmann::json::object();
    // Each call overwrites "probe", so one test can build several components in turn.
    assets.templates["probe"] = root;
    return engine::instantiateTemplate("probe", assets);
  }

  engine::App app;
  // Must stay declared after app, because members are initialised in declaration order and the
  // stage is installed on app.
  engine::Stage& stage = engine::Stage::install(app);
  JsonTemplates assets;
};

// Loads the fixture "battle.abd" on demand from a scratch streaming folder, and unloads every
// pack afterwards.
class BattlePackTest : public UikitTest {
 protected:
  // Names are collected first, so the loop never walks allitems while unload works on it. The
  // folder goes last, and only if loadBattlePack set it.
  ~BattlePackTest() override {
    std::vector<std::string> all;
    for (const auto& [name, cache] : kestrel::basic::AssetBundleManager::allitems) all.push_back(name);
    kestrel::basic::AssetBundleManager::unload(&all, true);
    kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
    if (!streaming.empty()) std::filesystem::remove_all(streaming);
  }

  void loadBattlePack() {
    // The process id keeps test processes running at the same time out of each other's folder.
    streaming = std::filesystem::temp_directory_path() / ("cloudpeak_uikit_" + std::to_string(::getpid()));
    std::filesystem::create_directories(streaming);
    // From tests/uikit/uikit_fixture.h the two parent steps lead to tests, giving
    // tests/fixtures/uikit/battle. The source tree must therefore be reachable when the test runs.
    engine::buildPack(std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "uikit" / "battle",
                      streaming / "battle.abd");
    kestrel::basic::PathManager::setStreamingAssetsPath(streaming.string());
    // The load advances as frames run, so the loop drives the app until the routine reports its
    // end.
    const engine::Routine load = app.scheduler().start(kestrel::basic::AssetBundleManager::load("battle.abd"));
    while (!load.finished()) app.runFrame();
  }

  std::filesystem::path streaming;
};

// Adds the music ("bgSound") and effect ("effectSound") sources and a clip resolver over `clips`.
class SoundTest : public UikitTest {
 protected:
  SoundTest() {
    music = source("bgSound");
    music->loop = true;
    effects = source("effectSound");
    // An unknown name gives null here, where JsonTemplates throws. The lambda captures this, so
    // the destructor must clear it.
    engine::AudioSource::clipResolver = [this](std::string_view name) -> std::shared_ptr<const engine::AudioClip> {
      const auto it = clips.find(name);
      return it == clips.end() ? nullptr : it->second;
    };
  }
  ~SoundTest() override { engine::AudioSource::clipResolver = nullptr; }

  // Reusing a name replaces the clip that later lookups find; pointers already handed out keep the
  // old one alive.
  std::shared_ptr<const engine::AudioClip> clip(const std::string& name, double seconds = 2) {
    return clips[name] = tone(name, seconds);
  }

  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;

 private:
  static engine::AudioSource* source(const char* tag) {
    auto* s = engine::GameObject::create(tag)->AddComponent<engine::AudioSource>();
    s->tag = tag;
    s->playOnAwake = false;
    return s;
  }
};

}  // namespace uikit_test
