/*
 * Gives the component registry a loader for each of the two media components. A loader copies
 * template fields into the component through a FieldReader and reports unusable values with its
 * fail.
 */
#include "platform/anim/media_components.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/anim/animation.h"
#include "platform/anim/animation_clip_json.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

namespace engine {

namespace {

void loadAudioSource(AudioSource& s, FieldReader& r) {
  r.read("tag", s.tag);
  r.read("clip", s.clipName);
  float volume = s.volume();
  r.read("volume", volume);
  // Tested before setVolume, which clamps: 1.5 would otherwise become 1 without any message.
  if (volume < 0 || volume > 1) r.fail("volume", "must lie within 0..1");
  s.setVolume(volume);
  bool mute = s.mute();
  r.read("mute", mute);
  s.setMute(mute);
  r.read("loop", s.loop);
  r.read("playOnAwake", s.playOnAwake);
  r.read("fadeSeconds", s.fadeSeconds);
  if (s.fadeSeconds < 0) r.fail("fadeSeconds", "must not be negative");
}

void loadAnimation(Animation& a, FieldReader& r) {
  nlohmann::json clips = nlohmann::json::array();
  r.read("clips", clips);
  if (!clips.is_array()) r.fail("clips", "must be an array of clips");
  for (const auto& json : clips) {
    std::shared_ptr<const AnimationClip> clip;
    try {
      clip = animationClipFromJson(json);
    } catch (const std::invalid_argument& e) {
      // Passes on the parser's message, which already names the clip and the faulty part, as a
      // problem of this field.
      r.fail("clips", e.what());
    }
    // addClip replaces a clip of the same name, so a duplicate has to be caught before adding or
    // the earlier clip would vanish.
    if (a.getClip(clip->name)) r.fail("clips", "two clips named '" + clip->name + "'");
    a.addClip(std::move(clip));
  }
  r.read("playAutomatically", a.playAutomatically);
  r.read("clip", a.clip);
  r.read("speed", a.speed);
  // Needs the clips to be loaded already. An empty name is allowed and means there is no default
  // clip.
  if (!a.clip.empty() && !a.getClip(a.clip)) r.fail("clip", "no clip named '" + a.clip + "' among the clips");
}

}  // namespace

void registerMediaComponents() {
  auto& registry = ComponentRegistry::instance();
  registry.add<AudioSource>("AudioSource", loadAudioSource);
  registry.add<Animation>("Animation", loadAnimation);
}

}  // namespace engine
