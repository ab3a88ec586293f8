#include "screens/settings_on_screen.h"

#include "frame/ui/uguiroot.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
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
    if (!camera) return;
    engine::applyScreenFit(*camera, width, height);
    if (engine::Canvas* root = kestrel::uguihelp::UguiRoot::rootCanvas())
      if (engine::RectTransform* rect = root->gameObject().rectTransform()) engine::fitScreenCanvas(*camera, *rect);
  };
}

}  // namespace modules::setting
