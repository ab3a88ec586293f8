#pragma once
// The settings: three volumes and the language, kept across every clear of the run and applied at
// start-up; and the screen fitting that picks the interface size and camera size for a screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "platform/routine.h"

namespace modules::setting {

class SettingModule;
// The module's screen root; its views come with the screen.
class SettingPanel : public kestrel::ui::basic::BasePanel<SettingModule> {};

class SettingModel {
 public:
  float mainVolume = 1;
  float effectVolume = 1;
  float bgVolume = 1;
  int lanID = 0;  // 0 simplified Chinese, 1 traditional Chinese, 2 English
};

struct SettingEvent {
  static constexpr const char* LanChanged = "LanChanged";
};

// What the settings change outside the rules: the sound players' volume and the screen fitting.
// The screens fill it in; left empty, nothing is heard or fitted.
struct SettingsPresentation {
  // The players of that tag play at `volume`.
  std::function<void(std::string_view tag, float volume)> setVolume = [](std::string_view, float) {};
  // The camera and the interface root fit a screen of width × height pixels.
  std::function<void(int width, int height)> fitScreen = [](int, int) {};
};

// The program's one presentation of the settings.
SettingsPresentation& settingsPresentation();

class SettingLogic : public kestrel::ui::basic::BaseService {
 public:
  // Players of the effect source ("effectSound") play at main × effect, music ("bgSound") at main × bg.
  void setSoundsVolume(float main, float bg, float effect);
  // Stores the language; 1 and 2 load their language pack in the background and make it current
  // once loaded, any other value goes back to the base packs at once.
  void changeOrLoadLanID(int lanID);
  // Fits the camera and the interface root to a screen of width × height pixels.
  void SetResolution(int width, int height);

 private:
  static engine::Routine loadLanguagePack(std::string pack);
};

class SettingModule : public kestrel::ui::basic::ModelServiceModule<SettingModel, SettingLogic> {
 public:
  static constexpr const char* kStoreKey = "Setting";

  void init() override;
  // "Setting" holds [mainVolume, bgVolume, effectVolume, lanID].
  void saveModel() override;
  void loadModel() override;
  // The settings outlive a cleared run: nothing is removed.
  void clearModel() override {}
  // Writes `lanID` into the stored settings (keeping the stored volumes), as choosing it on the
  // settings screen would; the next load applies it.
  static void storeLanguage(int lanID);
};

}  // namespace modules::setting
