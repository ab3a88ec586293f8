#pragma once
// The settings: three volumes and the language, kept across every clear of the run and applied at
// start-up; and the screen fitting that picks the interface size and camera size for a screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/view_made_panel.h"
#include "platform/routine.h"

namespace modules::setting {

class SettingModule;
// The module's screen root; the screens make its view.
class SettingPanel : public kestrel::ui::basic::ViewMadePanel<SettingModule, SettingPanel> {};

// How the game's window fills the screen.
enum class WindowMode { Windowed = 0, Borderless = 1, Fullscreen = 2 };

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class SettingModel {
 public:
  static constexpr int kGameSpeeds = 3;  // 1x, 2x, 3x

  float mainVolume = 1;
  float effectVolume = 1;
  float bgVolume = 1;
  int lanID = 0;  // 0 simplified Chinese, 1 traditional Chinese, 2 English
  WindowMode windowMode = WindowMode::Windowed;
  ScreenSize resolution;  // 0 x 0: the size the game started with
  int gameSpeed = 1;      // game time runs this many times as fast: 1 .. kGameSpeeds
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
  // The window takes the mode; windowed and full screen at `size` (none: as it is), borderless
  // full screen at the desktop's size.
  std::function<void(WindowMode mode, ScreenSize size)> setWindow = [](WindowMode, ScreenSize) {};
  // The sizes the display offers, largest first; the desktop's size.
  std::function<std::vector<ScreenSize>()> screenSizes = [] { return std::vector<ScreenSize>{}; };
  std::function<ScreenSize()> desktopSize = [] { return ScreenSize{}; };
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
  // Puts the window in `mode` at `size` (ignored for borderless, which takes the desktop's size)
  // and keeps both; the screen is fitted to the size the window takes.
  void setWindow(WindowMode mode, ScreenSize size);
  // Game time runs `speed` (1 .. kGameSpeeds) times as fast from now on. Only how fast the waits,
  // tweens and animations pass changes, never their order, so the rules play out alike.
  void setGameSpeed(int speed);

 private:
  static engine::Routine loadLanguagePack(std::string pack);
};

class SettingModule : public kestrel::ui::basic::ModelServiceModule<SettingModel, SettingLogic> {
 public:
  static constexpr const char* kStoreKey = "Setting";
  // [windowMode, width, height]; absent until the window was set on the settings screen.
  static constexpr const char* kWindowKey = "SettingWindow";
  // The game speed, a whole number 1 .. kGameSpeeds.
  static constexpr const char* kSpeedKey = "SettingSpeed";

  void init() override;
  // "Setting" holds [mainVolume, bgVolume, effectVolume, lanID]; the window and the speed have
  // keys of their own, so a store written before them still reads.
  void saveModel() override;
  void loadModel() override;
  // The settings outlive a cleared run: nothing is removed.
  void clearModel() override {}
  // Writes `lanID` into the stored settings (keeping the stored volumes), as choosing it on the
  // settings screen would; the next load applies it.
  static void storeLanguage(int lanID);
};

}  // namespace modules::setting
