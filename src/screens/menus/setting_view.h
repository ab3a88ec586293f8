#pragma once
// The settings screen: the three volumes (any change saves all three), the language (switching
// every shown text at once), the window's mode and size as the display offers them, and the game
// speed. Its close button and Back close it; the keys go over its sliders and drop-downs.
#include <string>
#include <string_view>
#include <vector>

#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "run/setting_module.h"

namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

namespace modules::menus {

inline constexpr std::string_view kSettingPaths[] = {
    "btn_close",           "slider_snd_main",      "slider_snd_main/txtValue",
    "slider_snd_bg", "slider_snd_bg/txtValue", "slider_snd_effect", "slider_snd_effect/txtValue",
    "cmbox_lan",    "cmbox_win",           "cmbox_res",            "cmbox_speed"};
inline constexpr kestrel::ui::basic::ModuleEntry kSettingEntry =
    kestrel::ui::basic::moduleEntry<setting::SettingModule>();
inline constexpr kestrel::ui::ViewChildren kSettingChildren{"SettingView", kSettingEntry.pack, kSettingEntry.prefab, "",
                                                            kSettingPaths};

class SettingView : public kestrel::ui::basic::BaseView<setting::SettingModule, setting::SettingPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kSettingChildren>;
  // The languages by lanID, each named in its own script.
  static constexpr const char* kLanguages[] = {"简体中文", "繁體中文", "English"};

  // The sizes the resolution drop-down offers, and the one borderless full screen takes.
  std::vector<setting::ScreenSize> resolutions;
  setting::ScreenSize maxResolutions;

  // Fills the controls from the settings and connects them; a child missing from the screen fails
  // naming its path.
  void setUp();

  // The drop-downs' changes, as their names say.
  void onLanChanged();
  void onSizeChanged();
  void onSpeedChanged();
  void onVolumeChanged();

 protected:
  void OnDestroy() override;

 private:
  engine::GameObject& child(Child path) const;
  engine::Slider& slider(Child path) const;
  engine::Dropdown& dropdown(Child path) const;
  void fillDropdown(Child path, const std::vector<std::string>& entries, int value);
  void fillWindowModes();
  void showVolume(Child valueText, const engine::Slider& slider) const;
  void showResolution(setting::ScreenSize size);
  void onLanguageShown(kestrel::basic::EventData&);
  void save() const;
};

}  // namespace modules::menus
