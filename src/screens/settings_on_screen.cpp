/*
 * Fills the settings presentation with functions that act on the audio sources, the camera and the
 * display. Nothing is applied when they are installed: each function looks up its target when
 * called, so a source, camera or display may appear or be replaced later. A missing target makes a
 * setter do nothing.
 */
#include "screens/settings_on_screen.h"

#include "frame/ui/uguiroot.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/screen_fit.h"
#include "run/setting_module.h"

namespace modules::setting {

void presentSettingsOnScreen() {
  SettingsPresentation& shown = settingsPresentation();
  shown.setVolume = [](std::string_view tag, float volume) {
    if (engine::AudioSource* source = engine::AudioSource::findByTag(tag)) source->setVolume(volume);
  };
  shown.fitScreen = [](int width, int height) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the canvas is left alone too, since its fit is computed from that
    // camera.
    if (!camera) return;
    engine::applyScreenFit(*camera, width, height);
    if (engine::Canvas* root = kestrel::uguihelp::UguiRoot::rootCanvas())
      if (engine::RectTransform* rect = root->gameObject().rectTransform()) engine::fitScreenCanvas(*camera, *rect);
  };
  // The display's modes share the settings' numbering; the render service fits the screen to the
  // size the window then takes.
  shown.setWindow = [](WindowMode mode, ScreenSize size) {
    // The cast carries the number over unchanged, so both enums must keep the same values in step.
    if (engine::Display* display = engine::Display::current())
      display->setMode(static_cast<engine::Display::Mode>(mode), {size.width, size.height});
  };
  shown.screenSizes = [] {
    std::vector<ScreenSize> sizes;
    if (engine::Display* display = engine::Display::current())
      for (const engine::Display::Size size : display->offeredSizes()) sizes.push_back({size.width, size.height});
    return sizes;
  };
  shown.desktopSize = [] {
    const engine::Display* display = engine::Display::current();
    // With no display, the answer is built from a default Size instead of failing.
    const engine::Display::Size size = display ? display->desktopSize() : engine::Display::Size{};
    return ScreenSize{size.width, size.height};
  };
}

}  // namespace modules::setting
