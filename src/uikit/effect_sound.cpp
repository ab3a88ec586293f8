/*
 * The static playSound calls play a clip as a one-shot on the tagged source, by pointer or by
 * looked-up name. Enabling the object leads there through playOwn, either directly or after a
 * coroutine held in pending_, which disabling stops.
 */
#include "uikit/effect_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"

void EffectSound::playSound(std::shared_ptr<const engine::AudioClip> clip, bool stopPrev) {
  if (!clip) return;
  engine::AudioSource* source = engine::AudioSource::findByTag("effectSound");
  if (!source) {
    engine::Log::error("sound '" + clip->name + "': no active audio source tagged 'effectSound'");
    return;
  }
  // Must come before the new one-shot, or it would cut that sound too.
  if (stopPrev) source->Stop();
  source->PlayOneShot(std::move(clip));
}

void EffectSound::playSound(const std::string& name, bool stopPrev) {
  if (name.empty()) return;
  if (auto clip = findSoundClip(name, "effect")) playSound(std::move(clip), stopPrev);
}

void EffectSound::OnEnable() {
  if (delay <= 0)
    playOwn();
  else
    pending_ = StartCoroutine(playAfter(engine::Ref<EffectSound>(this), delay));
}

void EffectSound::OnDisable() {
  if (pending_.valid()) StopCoroutine(pending_);
  pending_ = {};
}

// Static, with the Ref held by value, so no bare `this` is kept across the wait; the Ref is read
// afterwards in case the component has gone.
engine::Routine EffectSound::playAfter(engine::Ref<EffectSound> self, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (EffectSound* sound = self.get()) sound->playOwn();
}

void EffectSound::playOwn() {
  playSound(audio.get([this] { return "EffectSound on '" + gameObject().pathFrom(nullptr) + "'"; }));
}
