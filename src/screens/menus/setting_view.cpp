/*
 * Ties the settings model to the screen's sliders and drop-downs. setUp() puts the model's values
 * into each control without notifying and attaches the listener afterwards, so filling does not
 * cause a save. From then on each change handler reads the values back from the controls, passes
 * them to the module's logic and saves. A language change also goes out on the global dispatcher,
 * through which it returns to this view to rename the window modes, until OnDestroy() removes that
 * listener.
 */
#include "screens/menus/setting_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "platform/input/action_scope.h"
#include "platform/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"

namespace modules::menus {

using setting::ScreenSize;
using setting::SettingEvent;
using setting::WindowMode;

namespace {
// The open list of sizes fits below its row on a 1080-unit screen.
constexpr std::size_t kShownSizes = 8;
// Indexed by WindowMode: the drop-down's index is cast to and from the enum, so the order here
// must match it.
constexpr const char* kWindowModeKeys[] = {"txt_set_win_windowed", "txt_set_win_borderless", "txt_set_win_fullscreen"};

std::string sizeText(ScreenSize size) { return std::to_string(size.width) + " X " + std::to_string(size.height); }

engine::Text* textOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }

// The window's size now, for a window never set on this screen.
ScreenSize currentSize() {
  // Without a main camera this gives a default ScreenSize; setUp() adds a size to the list only if
  // its width is above 0.
  const engine::Camera* camera = engine::Camera::main();
  return camera ? ScreenSize{camera->pixelWidth(), camera->pixelHeight()} : ScreenSize{};
}
}  // namespace

// slider() and dropdown() go through here, so a missing child and a child of the wrong kind fail
// with different messages.
engine::GameObject& SettingView::child(Child path) const {
  engine::GameObject* found = path.findIn(gameObject());
  if (!found)
    throw std::runtime_error("settings screen '" + gameObject().name + "' has no child '" + std::string(path.path()) + "'");
  return *found;
}

engine::Slider& SettingView::slider(Child path) const {
  auto* found = child(path).GetComponent<engine::Slider>();
  if (!found) throw std::runtime_error("settings screen: '" + std::string(path.path()) + "' is no slider");
  return *found;
}

engine::Dropdown& SettingView::dropdown(Child path) const {
  auto* found = child(path).GetComponent<engine::Dropdown>();
  if (!found) throw std::runtime_error("settings screen: '" + std::string(path.path()) + "' is no drop-down");
  return *found;
}

void SettingView::fillDropdown(Child path, const std::vector<std::string>& entries, int value) {
  engine::Dropdown& box = dropdown(path);
  // Cleared first because the window modes are filled again on a language change.
  box.options.clear();
  for (const std::string& entry : entries) box.options.push_back({entry, {}});
  // The options hold plain strings; this callback and the next write them to the graphics, and do
  // nothing where the graphic is not a Text.
  box.setCaption = [caption = engine::Ref<engine::Graphic>(box.captionText)](const std::string& text) {
    if (auto* shown = dynamic_cast<engine::Text*>(caption.get())) shown->text = text;
  };
  box.setItemText = [](engine::Graphic& label, const std::string& text) {
    if (auto* shown = dynamic_cast<engine::Text*>(&label)) shown->text = text;
  };
  // Set silently, so that refilling the window modes after a language change does not run
  // onSizeChanged() and save.
  box.SetValueWithoutNotify(value);
  box.RefreshShownValue();
}

void SettingView::fillWindowModes() {
  std::vector<std::string> modes;
  for (const char* key : kWindowModeKeys) modes.push_back(MultiLanguageExtensions::getCurrentLan(key));
  fillDropdown("cmbox_win", modes, static_cast<int>(module()->model->windowMode));
}

void SettingView::setUp() {
  const setting::SettingModel& m = *module()->model;
  const auto close = [] { kestrel::ui::HideViewCmd(ModuleEnum::Setting).execute(); };
  if (auto* button = child("btn_close").GetComponent<engine::Button>()) button->onClick.AddListener(close);
  if (engine::ActionScope* scope = engine::ActionScope::of(gameObject()))
    scope->on(engine::InputAction::Back, *this, [this, close] {
      // An open list closes first, by the keys of its drop-down.
      for (const engine::Dropdown* box : gameObject().GetComponentsInChildren<engine::Dropdown>())
        if (box->isExpanded()) return false;
      close();
      return true;
    });

  const struct {
    Child slider, value;
    float volume;
  } volumes[] = {{"slider_snd_main", "slider_snd_main/txtValue", m.mainVolume},
                 {"slider_snd_bg", "slider_snd_bg/txtValue", m.bgVolume},
                 {"slider_snd_effect", "slider_snd_effect/txtValue", m.effectVolume}};
  for (const auto& v : volumes) {
    engine::Slider& s = slider(v.slider);
    s.SetValueWithoutNotify(v.volume);
    showVolume(v.value, s);
    s.onValueChanged.AddListener([this, valueText = v.value, shown = engine::Ref<engine::Slider>(&s)](float) {
      if (shown) showVolume(valueText, *shown);
      onVolumeChanged();
    });
  }

  // lanID serves directly as the index into kLanguages, so reordering that array would change the
  // meaning of an id already saved.
  fillDropdown("cmbox_lan", {std::begin(kLanguages), std::end(kLanguages)}, m.lanID);
  dropdown("cmbox_lan").onValueChanged.AddListener([this](int) { onLanChanged(); });

  fillWindowModes();
  resolutions = setting::settingsPresentation().screenSizes();
  maxResolutions = setting::settingsPresentation().desktopSize();
  // The largest sizes, as many as the open list shows on the screen, and the one the window has.
  if (resolutions.size() > kShownSizes) resolutions.resize(kShownSizes);
  // A model width of 0 or less falls back to the size the window has now.
  const ScreenSize wanted = m.resolution.width > 0 ? m.resolution : currentSize();
  // With 8 sizes listed, an unlisted one replaces the eighth and is sorted into place, so the list
  // stays at 8; with 5 listed it makes 6. Dropping the tail, here and in the cut above, relies on
  // screenSizes() giving the largest first.
  if (wanted.width > 0 && std::find(resolutions.begin(), resolutions.end(), wanted) == resolutions.end()) {
    if (resolutions.size() == kShownSizes) resolutions.pop_back();
    resolutions.push_back(wanted);
    // Widest first, then tallest: 1920 X 1200 comes after 2560 X 1080 and before 1920 X 1080.
    std::sort(resolutions.begin(), resolutions.end(), [](ScreenSize a, ScreenSize b) {
      return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
  }
  auto chosen = std::find(resolutions.begin(), resolutions.end(), wanted);
  // The wanted size can be absent only if its width is not positive; the first entry is chosen
  // then. With an empty list begin() equals end(), and the index below is 0.
  if (chosen == resolutions.end()) chosen = resolutions.begin();
  std::vector<std::string> sizes;
  for (ScreenSize size : resolutions) sizes.push_back(sizeText(size));
  fillDropdown("cmbox_res", sizes, static_cast<int>(chosen - resolutions.begin()));
  // Only the caption changes to the desktop size. The selected index stays, so leaving borderless
  // returns to that entry.
  if (m.windowMode == WindowMode::Borderless) showResolution(maxResolutions);
  dropdown("cmbox_res").interactable = m.windowMode != WindowMode::Borderless;
  dropdown("cmbox_win").onValueChanged.AddListener([this](int) { onSizeChanged(); });
  dropdown("cmbox_res").onValueChanged.AddListener([this](int) { onSizeChanged(); });

  std::vector<std::string> speeds;
  for (int speed = 1; speed <= setting::SettingModel::kGameSpeeds; ++speed) speeds.push_back(std::to_string(speed) + "x");
  // Speeds count from 1 and indexes from 0: speed 2 selects index 1, and onSpeedChanged() adds the
  // 1 back.
  fillDropdown("cmbox_speed", speeds, m.gameSpeed - 1);
  dropdown("cmbox_speed").onValueChanged.AddListener([this](int) { onSpeedChanged(); });

  kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
      SettingEvent::LanChanged, kestrel::basic::Listener::of(this, &SettingView::onLanguageShown));
}

void SettingView::OnDestroy() {
  // Names the same object and method that setUp() registered, and does so before the base class's
  // own teardown.
  kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
      SettingEvent::LanChanged, kestrel::basic::Listener::of(this, &SettingView::onLanguageShown));
  BaseView::OnDestroy();
}

void SettingView::showVolume(Child valueText, const engine::Slider& s) const {
  // Taken from the slider's normalized position and rounded to the nearest percent: 0.756 gives
  // 75.6 and shows as 76%.
  if (engine::Text* text = textOf(&child(valueText)))
    text->text = std::to_string(static_cast<int>(std::lround(s.normalizedValue() * 100))) + "%";
}

void SettingView::showResolution(ScreenSize size) {
  if (auto* caption = dynamic_cast<engine::Text*>(dropdown("cmbox_res").captionText.get())) caption->text = sizeText(size);
}

// The change handlers call this last, once the logic has taken the new values, because it is the
// module's model that is saved and not the controls.
void SettingView::save() const {
  module()->saveModel();
  engine::PlayerPrefs::Save();
}

void SettingView::onVolumeChanged() {
  module()->logic->setSoundsVolume(slider("slider_snd_main").value(), slider("slider_snd_bg").value(),
                                   slider("slider_snd_effect").value());
  save();
}

void SettingView::onLanChanged() {
  module()->logic->changeOrLoadLanID(dropdown("cmbox_lan").value());
  // Sent after the logic has the new language, since onLanguageShown() looks its names up in the
  // current one.
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(SettingEvent::LanChanged, kestrel::basic::Args{});
  save();
}

// The window modes' names are in the language shown.
void SettingView::onLanguageShown(kestrel::basic::EventData&) {
  fillWindowModes();
  if (module()->model->windowMode == WindowMode::Borderless) showResolution(maxResolutions);
}

void SettingView::onSizeChanged() {
  const auto mode = static_cast<WindowMode>(dropdown("cmbox_win").value());
  engine::Dropdown& res = dropdown("cmbox_res");
  res.interactable = mode != WindowMode::Borderless;
  // The desktop size serves borderless, and also the other modes when no sizes are listed.
  ScreenSize size = maxResolutions;
  if (mode == WindowMode::Borderless) {
    showResolution(size);
  } else if (!resolutions.empty()) {
    // The clamp keeps the index within the list: with 5 sizes an index of 7 becomes 4. The empty
    // case must be excluded first, because std::clamp is undefined when its upper bound, then -1,
    // lies below the lower.
    size = resolutions[static_cast<std::size_t>(std::clamp(res.value(), 0, static_cast<int>(resolutions.size()) - 1))];
    // Puts the chosen entry back in the caption, where borderless had written the desktop size.
    res.RefreshShownValue();
  }
  module()->logic->setWindow(mode, size);
  module()->logic->SetResolution(size.width, size.height);
  save();
}

void SettingView::onSpeedChanged() {
  module()->logic->setGameSpeed(dropdown("cmbox_speed").value() + 1);
  save();
}

}  // namespace modules::menus
