#pragma once
// Short sounds on the scene's audio source tagged "effectSound". On an object, plays its clip once
// each time the object is shown, at once or after `delay` seconds; hiding the object before the
// delay has passed drops that sound.
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/routine.h"
#include "platform/scene/component.h"
#include "uikit/sound_clip.h"

class EffectSound : public engine::Cloneable<EffectSound> {
 public:
  SoundClip audio;
  float delay = 0;  // seconds

  EffectSound() = default;
  // Copies the settings, not a pending sound.
  EffectSound(const EffectSound& other) : Cloneable(other), audio(other.audio), delay(other.delay) {}

  // Plays `clip` once; with stopPrev the sounds now playing are cut first. No clip, no sound.
  static void playSound(std::shared_ptr<const engine::AudioClip> clip, bool stopPrev = false);
  // The same for the clip of that name; an empty name plays nothing.
  static void playSound(const std::string& name, bool stopPrev = false);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine playAfter(engine::Ref<EffectSound> self, float seconds);
  void playOwn();

  engine::Routine pending_;
};
