// The settings screen over the start menu, worked by pointer and keys on the screen stand: the
// volumes saved together, the language shown at once on every open text, the drop-down list drawn
// over the rows below it, and the keys over sliders and drop-downs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "data/lang/multi_lan_set.h"
#include "data/multi_language_extensions.h"
#include "menus_stand.h"
#include "platform/input/action_scope.h"
#include "platform/player_prefs.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "run/setting_module.h"

namespace {

constexpr const char* kSettings = "gameroot/uiroot/SettingPanel";

class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    engine::PlayerPrefs::SetString("Setting", "[0.8,0.6,1,0]");
    ModulesManager::setting->loadModel();
    EXPECT_TRUE(menus.open(ModuleEnum::Setting, ModulesManager::setting));
    menus.stand.lookUnder(kSettings);
  }

  engine::Slider& slider(const char* path) { return *menus.stand.find(path).GetComponent<engine::Slider>(); }
  engine::Dropdown& dropdown(const char* path) { return *menus.stand.find(path).GetComponent<engine::Dropdown>(); }
  nlohmann::json stored() { return nlohmann::json::parse(engine::PlayerPrefs::GetString("Setting")); }
  engine::ActionScope& scope() { return *engine::ActionScope::of(menus.stand.find("")); }

  menustest::MenusStand menus;
};

TEST_F(SettingsScreenTest, TheEffectSliderSavesAllThreeVolumesAtOnceByPointerAndByKeys) {
  EXPECT_EQ(menus.stand.text("slider_snd_main/txtValue"), "80%");
  menus.stand.click("slider_snd_effect/track");
  EXPECT_NEAR(slider("slider_snd_effect").value(), 0.5, 0.02);
  nlohmann::json volumes = stored();
  EXPECT_NEAR(volumes[0].get<double>(), 0.8, 1e-6);
  EXPECT_NEAR(volumes[1].get<double>(), 0.6, 1e-6);
  EXPECT_NEAR(volumes[2].get<double>(), slider("slider_snd_effect").value(), 1e-6);
  EXPECT_EQ(volumes[3], 0);
  EXPECT_NEAR(ModulesManager::setting->model->effectVolume, slider("slider_snd_effect").value(), 1e-6);

  // The focus on the slider: Right moves it a tenth up, and all three are saved again.
  const float before = slider("slider_snd_effect").value();
  scope().focus(&menus.stand.find("slider_snd_effect"));
  menus.stand.pressKey(SDLK_RIGHT);
  EXPECT_NEAR(slider("slider_snd_effect").value(), before + 0.1, 1e-5);
  volumes = stored();
  EXPECT_NEAR(volumes[0].get<double>(), 0.8, 1e-6);
  EXPECT_NEAR(volumes[2].get<double>(), before + 0.1, 1e-5);
  EXPECT_EQ(menus.stand.text("slider_snd_effect/txtValue"),
            std::to_string(static_cast<int>(std::lround((before + 0.1) * 100))) + "%");
}

TEST_F(SettingsScreenTest, ALanguageChosenShowsAtOnceInEveryTextOfTheOpenScreens) {
  menus.stand.click("cmbox_lan");
  menus.stand.click("cmbox_lan/Dropdown List/content/Item 2: English");
  ASSERT_TRUE(menus.game.runUntil([] { return ModulesManager::currentLanAb != nullptr; }));
  menus.stand.frames(2);
  EXPECT_EQ(ModulesManager::setting->model->lanID, 2);
  EXPECT_EQ(stored()[3], 2);
  // Every localised text of the start menu below and of the settings, without showing them anew.
  int texts = 0;
  for (MultiLanSet* set : engine::Stage::current().Find("gameroot/uiroot")->GetComponentsInChildren<MultiLanSet>()) {
    if (set->msgID.empty()) continue;
    ++texts;
    EXPECT_EQ(set->GetComponent<engine::Text>()->text, MultiLanguageExtensions::getCurrentLan(set->msgID))
        << set->gameObject().pathFrom(nullptr);
  }
  EXPECT_GE(texts, 15);  // the start menu's and the settings' texts
  EXPECT_EQ(menus.stand.text("lbl_cmbox_win"), "Window Mode");
  EXPECT_EQ(menus.stand.text("cmbox_win/label"), "Windowed");
  EXPECT_EQ(menus.stand.text("cmbox_lan/label"), "English");
}

TEST_F(SettingsScreenTest, TheOpenListDrawsAboveTheRowsBelowAndTakesTheirClicks) {
  menus.stand.click("cmbox_lan");
  engine::GameObject& list = menus.stand.find("cmbox_lan/Dropdown List");
  const auto* settingsCanvas = menus.stand.find("").GetComponent<engine::Canvas>();
  EXPECT_EQ(list.GetComponent<engine::Canvas>()->sortingOrder,
            settingsCanvas->sortingOrder + engine::DropdownEx::kAboveCanvas);
  // The second entry lies over the window drop-down of the next row: the click chooses it.
  menus.stand.click("cmbox_lan/Dropdown List/content/Item 1: 繁體中文");
  EXPECT_EQ(dropdown("cmbox_lan").value(), 1);
  EXPECT_FALSE(dropdown("cmbox_win").isExpanded());
  EXPECT_FALSE(dropdown("cmbox_lan").isExpanded());
}

TEST_F(SettingsScreenTest, KeysOpenAListGoRoundItChooseAndCloseIt) {
  scope().focus(&menus.stand.find("cmbox_speed"));
  menus.stand.pressKey(SDLK_RETURN);
  ASSERT_TRUE(dropdown("cmbox_speed").isExpanded());
  EXPECT_EQ(scope().focused()->name, "Item 0: 1x");
  menus.stand.pressKey(SDLK_DOWN);
  menus.stand.pressKey(SDLK_DOWN);
  EXPECT_EQ(scope().focused()->name, "Item 2: 3x");
  menus.stand.pressKey(SDLK_RETURN);
  menus.stand.frames(2);
  EXPECT_FALSE(dropdown("cmbox_speed").isExpanded());
  EXPECT_EQ(ModulesManager::setting->model->gameSpeed, 3);
  EXPECT_EQ(menus.game.app.clock().timeScale(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString(modules::setting::SettingModule::kSpeedKey), "3");
  EXPECT_EQ(scope().focused(), &menus.stand.find("cmbox_speed"));

  // Esc closes an open list without a choice, then closes the screen.
  menus.stand.pressKey(SDLK_RETURN);
  menus.stand.pressKey(SDLK_UP);
  menus.stand.pressKey(SDLK_ESCAPE);
  menus.stand.frames(2);
  EXPECT_FALSE(dropdown("cmbox_speed").isExpanded());
  EXPECT_EQ(ModulesManager::setting->model->gameSpeed, 3);
  menus.stand.pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(menus.game.runUntil([] { return menustest::shownPanel(ModulesManager::setting) == nullptr; }));
}

TEST_F(SettingsScreenTest, AWindowModeAndSizeAreAppliedAndStored) {
  ASSERT_TRUE(menus.stand.isInteractable("cmbox_res"));
  menus.stand.click("cmbox_win");
  menus.stand.click("cmbox_win/Dropdown List/content/Item 1: 无边框全屏");
  EXPECT_FALSE(menus.stand.isInteractable("cmbox_res"));
  EXPECT_EQ(menus.stand.text("cmbox_res/label"), "1920 X 1080");
  EXPECT_EQ(engine::PlayerPrefs::GetString(modules::setting::SettingModule::kWindowKey), "[1,1920,1080]");

  menus.stand.click("cmbox_win");
  menus.stand.click("cmbox_win/Dropdown List/content/Item 0: 窗口");
  menus.stand.click("cmbox_res");
  menus.stand.click("cmbox_res/Dropdown List/content/Item 4: 1280 X 720");
  menus.stand.frames(3);
  EXPECT_EQ(menus.game.engine.render.display().width(), 1280);
  EXPECT_EQ(engine::PlayerPrefs::GetString(modules::setting::SettingModule::kWindowKey), "[0,1280,720]");
  // Stored, it comes back with the next load of the settings.
  menus.game.engine.render.display().resize(1920, 1080);
  ModulesManager::setting->loadModel();
  EXPECT_EQ(menus.game.engine.render.display().width(), 1280);
}

}  // namespace
