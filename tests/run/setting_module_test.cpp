// The settings: stored form, volumes on the tagged players, language packs, screen fitting.
#include "run/setting_module.h"

#include <gtest/gtest.h>

#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "screens/settings_on_screen.h"
#include "support/test_game.h"

using modules::setting::SettingModule;

namespace {

// game is declared before the module and the two audio players, so it is built first and torn down
// last. The players are found by tag rather than handed over, which is why the module is given no
// pointer to them.
struct SettingModuleTest : ::testing::Test {
  testsupport::TestGame game;
  SettingModule module;
  engine::AudioSource* music = engine::GameObject::create("music")->AddComponent<engine::AudioSource>();
  engine::AudioSource* effects = engine::GameObject::create("effects")->AddComponent<engine::AudioSource>();

  SettingModuleTest() {
    music->tag = "bgSound";
    effects->tag = "effectSound";
    module.init();
    ModulesManager::setting = &module;
    modules::setting::presentSettingsOnScreen();
  }
  // These globals outlive the fixture. Left set, the module pointer would refer to a destroyed
  // module in the next test, and the presentation would still be the one installed here.
  ~SettingModuleTest() override {
    modules::setting::settingsPresentation() = {};
    ModulesManager::setting = nullptr;
    ModulesManager::currentLanAb = nullptr;
  }
};

}  // namespace

TEST_F(SettingModuleTest, StoresVolumesAndLanguageAsFourNumbersAndAppliesThemOnLoad) {
  // The arguments are master, music and effects volume, in that order. A player ends up with
  // master times its own share, so the music plays at 0.5 × 0.6 = 0.3.
  module.logic->setSoundsVolume(0.5f, 0.6f, 0.8f);
  EXPECT_FLOAT_EQ(effects->volume(), 0.4f);  // master 0.5 × effects 0.8
  EXPECT_FLOAT_EQ(music->volume(), 0.3f);
  module.model->lanID = 0;
  module.saveModel();
  // The order is master, music, effects, language. The long digits are the floats 0.6f and 0.8f
  // written out as doubles; 0.5 is exact in binary and stays short.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), "[0.5,0.6000000238418579,0.800000011920929,0]");

  engine::PlayerPrefs::SetString("Setting", "[0.25, 1, 0.5, 0.9]");  // the language is read truncated
  module.loadModel();
  EXPECT_FLOAT_EQ(module.model->mainVolume, 0.25f);
  EXPECT_FLOAT_EQ(module.model->bgVolume, 1);
  EXPECT_FLOAT_EQ(module.model->effectVolume, 0.5f);
  EXPECT_EQ(module.model->lanID, 0);
  // Loading also pushes the volumes to the players, with no setSoundsVolume call in between:
  // effects get 0.25 × 0.5, music 0.25 × 1.
  EXPECT_FLOAT_EQ(effects->volume(), 0.125f);
  EXPECT_FLOAT_EQ(music->volume(), 0.25f);
}

TEST_F(SettingModuleTest, WithoutAStoredValueLoadingResetsTheVolumesAndKeepsTheLanguage) {
  module.model->mainVolume = 0.1f;
  module.loadModel();
  EXPECT_FLOAT_EQ(module.model->mainVolume, 1);
  EXPECT_EQ(module.model->lanID, 0);
  EXPECT_FLOAT_EQ(music->volume(), 1);
}

// clearModel is also called on the modules that hold the run, but here it must leave the stored
// key alone.
TEST_F(SettingModuleTest, ClearingTheRunKeepsTheSettings) {
  module.saveModel();
  module.clearModel();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("Setting"));
}

TEST_F(SettingModuleTest, ADamagedStoredValueIsRefusedWithItsKey) {
  // One value for each way the form can break: too few entries, no JSON, a string among the
  // numbers, and an object instead of a list.
  for (const char* damaged : {"[1, 1]", "not json", "[1, 1, \"loud\", 2]", "{\"lanID\": 2}"}) {
    engine::PlayerPrefs::SetString("Setting", damaged);
    // The inner try checks the message and then rethrows, because EXPECT_THROW has to see the
    // exception itself to check its type.
    EXPECT_THROW(
        {
          try {
            module.loadModel();
          } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "the stored \"Setting\" is not four numbers") << damaged;
            throw;
          }
        },
        std::runtime_error)
        << damaged;
    EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), damaged);  // left for the player to keep
  }
}

TEST_F(SettingModuleTest, AStoredNumberBeyondItsRangeIsRefusedNamingTheField) {
  // Both language cases are numbers that a 32-bit integer can't hold. 4294967298 is 2^32 + 2, so
  // cutting it to 32 bits would turn it into the plausible language 2; it has to be refused by
  // range before any conversion.
  const struct {
    const char* stored;
    const char* error;
  } cases[] = {
      {"[1e300, 1, 1, 0]", "the stored \"Setting\" mainVolume holds 1e+300, not a number from 0 to 1"},
      {"[1, -0.5, 1, 0]", "the stored \"Setting\" bgVolume holds -0.5, not a number from 0 to 1"},
      {"[1, 1, 2, 0]", "the stored \"Setting\" effectVolume holds 2, not a number from 0 to 1"},
      {"[1, 1, 1, 1e10]", "the stored \"Setting\" lanID holds 10000000000.0, outside -2147483648..2147483647"},
      {"[1, 1, 1, 4294967298]", "the stored \"Setting\" lanID holds 4294967298, outside -2147483648..2147483647"},
  };
  // A value other than the default, so that the check below can tell a language left alone from
  // one reset to 0.
  module.model->lanID = 2;
  for (const auto& c : cases) {
    engine::PlayerPrefs::SetString("Setting", c.stored);
    try {
      module.loadModel();
      ADD_FAILURE() << c.stored << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(module.model->lanID, 2) << c.stored;
    EXPECT_FLOAT_EQ(module.model->mainVolume, 1) << c.stored;
    EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), c.stored);
  }
}

TEST_F(SettingModuleTest, TheLanguagePacksLoadInTheBackgroundAndTheBasePacksComeBackAtOnce) {
  kestrel::basic::PathManager::setStreamingAssetsPath(CLOUDPEAK_STREAMING_ASSETS);
  engine::Log::Capture log;
  module.logic->changeOrLoadLanID(2);
  EXPECT_EQ(module.model->lanID, 2);
  // The choice is recorded in the model at once, but the pack pointer stays null until frames have
  // run, so readers must cope with null in between.
  EXPECT_EQ(ModulesManager::currentLanAb, nullptr);
  game.app.runFrames(3);
  ASSERT_NE(ModulesManager::currentLanAb, nullptr);
  EXPECT_EQ(ModulesManager::currentLanAb, kestrel::basic::AssetBundleManager::getOne("res_en.abd"));
  EXPECT_TRUE(log.contains("loading lan res_en.abd"));
  EXPECT_TRUE(log.contains("loaded lan res_en.abd"));

  module.logic->changeOrLoadLanID(0);
  EXPECT_EQ(ModulesManager::currentLanAb, nullptr);

  // Chosen again while the pack was still loading: the later choice stands.
  module.logic->changeOrLoadLanID(1);
  module.logic->changeOrLoadLanID(0);
  // The frames give the abandoned load of language 1 time to finish. Its completion must not set
  // currentLanAb over the later choice.
  game.app.runFrames(3);
  EXPECT_EQ(ModulesManager::currentLanAb, nullptr);
  EXPECT_TRUE(log.errors().empty());
  // The bundle table and the path are static and would leak into later tests. currentLanAb is
  // already null here, so no pointer into the cleared table remains.
  kestrel::basic::AssetBundleManager::allitems.clear();
  kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
}

TEST_F(SettingModuleTest, SetResolutionFitsCameraAndInterfaceRoot) {
  struct Case {
    int w, h;
    float halfHeight;
  };
  auto* camera = engine::GameObject::create("camera")->AddComponent<engine::Camera>();
  // Screens of 16:9 or wider keep a half height of 5.4. Narrower ones keep the half width of 9.6
  // instead: 1440x900 has the ratio 1.6, and 9.6 / 1.6 = 6; 1024x768 gives 9.6 / (4/3) = 7.2.
  for (const Case& c : {Case{1280, 720, 5.4f}, Case{1440, 900, 6}, Case{1024, 768, 7.2f}, Case{2340, 1080, 5.4f}}) {
    module.logic->SetResolution(c.w, c.h);
    EXPECT_NEAR(camera->orthographicSize, c.halfHeight, 1e-4) << c.w << "x" << c.h;
    // The factor 200 is two halves times 100 interface units per world unit, so 5.4 becomes a root
    // 1080 units high.
    EXPECT_NEAR(game.uiRoot->rectTransform()->rect().height, c.halfHeight * 200, 0.05) << c.w << "x" << c.h;
  }
}

TEST_F(SettingModuleTest, AStoredLanguageChoiceKeepsTheStoredVolumes) {
  // The call is static and works on the stored text, not on the module's model. With nothing
  // stored yet, the volumes are written as 1.
  SettingModule::storeLanguage(2);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), "[1,1,1,2]");
  engine::PlayerPrefs::SetString("Setting", "[0.5,0.25,0.75,0]");
  SettingModule::storeLanguage(1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), "[0.5,0.25,0.75,1]");
  engine::PlayerPrefs::SetString("Setting", "not json");
  SettingModule::storeLanguage(0);  // a damaged value gives way to the choice with full volumes
  EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), "[1,1,1,0]");
}
