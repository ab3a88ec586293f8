/*
 * Plays a source's sounds as a list of voices, each with its own mixer channel and a position
 * counted in game time. Play() and PlayOneShot() add voices through start(). Update() moves the
 * positions on, drops voices that have ended or faded out, and sets the volumes again. A channel's
 * volume is always worked out afresh in applyVolume() from the source's volume and mute, the
 * voice's scale and its fades.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"
#include "platform/math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"
#include "platform/time.h"

namespace engine {

AudioSource::ClipResolver AudioSource::clipResolver;

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      tag(other.tag),
      clip(other.clip),
      clipName(other.clipName),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      fadeSeconds(other.fadeSeconds),
      volume_(other.volume_),
      mute_(other.mute_) {}

// Both fades multiply, so a voice replaced while still rising falls from the level it had reached.
// With both fades 1 s long and the switch at position 0.5, position 0.75 gives 0.75 * 0.75 =
// 0.5625.
float AudioSource::Voice::gain() const {
  float g = fadeIn > 0 ? static_cast<float>(std::min(1.0, position / fadeIn)) : 1.0f;
  if (role == Role::FadingOut) g *= static_cast<float>(std::max(0.0, 1 - (position - fadeOutFrom) / fadeOut));
  return g;
}

std::string AudioSource::where() const { return "AudioSource on '" + gameObject().pathFrom(nullptr) + "'"; }

void AudioSource::setVolume(float volume) {
  volume_ = clamp01(volume);
  for (auto& v : voices_) applyVolume(v);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  for (auto& v : voices_) applyVolume(v);
}

void AudioSource::applyVolume(Voice& voice) const {
  voice.channel.setVolume(effectiveVolume() * voice.scale * voice.gain());
}

// The clip found is kept in `clip`, so a later change of clipName has no effect until `clip` is
// reset. Each failure is logged here, and callers only test for null.
std::shared_ptr<const AudioClip> AudioSource::resolveClip() {
  if (clip) return clip;
  if (clipName.empty()) {
    Log::error(where() + ": no clip to play");
    return nullptr;
  }
  try {
    // Without a resolver `clip` stays null and the error below is logged.
    if (clipResolver) clip = clipResolver(clipName);
  } catch (const std::exception& e) {
    Log::error(where() + ": clip '" + clipName + "': " + e.what());
    return nullptr;
  }
  if (!clip) Log::error(where() + ": no clip named '" + clipName + "'");
  return clip;
}

bool AudioSource::canPlay(std::string_view what) const {
  if (isActiveAndEnabled()) return true;
  Log::error(where() + ": cannot " + std::string(what) + " while inactive or disabled");
  return false;
}

// The returned reference holds only until voices_ changes next, since growing or erasing moves the
// elements.
AudioSource::Voice& AudioSource::start(Voice::Role role, std::shared_ptr<const AudioClip> sound, bool loops,
                                       float scale) {
  Voice& v = voices_.emplace_back(Voice{role, std::move(sound), loops, scale, MixerChannel{}, Time::frameCount()});
  // Set before playing, so the sound does not begin at another level.
  applyVolume(v);
  v.channel.play(*v.clip, loops);
  return v;
}

// At most one voice is Main, because Play() erases the former one or turns it into FadingOut. A
// clip that is fading out is therefore not reported by playingClip() or channel().
const AudioSource::Voice* AudioSource::mainVoice() const {
  for (const auto& v : voices_)
    if (v.role == Voice::Role::Main) return &v;
  return nullptr;
}

void AudioSource::Play() {
  // An explicit Play() before the first Update() takes the place of playOnAwake, which would
  // otherwise restart the clip.
  justEnabled_ = false;
  if (!canPlay("play")) return;
  auto sound = resolveClip();
  if (!sound) return;
  const auto main =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.role == Voice::Role::Main; });
  // Playing the same clip again restarts it without a fade, and a paused clip is cut, as its
  // position stands still and a fade would not progress.
  const bool crossFade = main != voices_.end() && fadeSeconds > 0 && main->clip != sound && !main->paused;
  if (crossFade) {
    main->role = Voice::Role::FadingOut;
    // The fade is measured from here: switched at position 3 with fadeSeconds 2, the old clip is
    // gone at 5.
    main->fadeOutFrom = main->position;
    main->fadeOut = fadeSeconds;
  } else if (main != voices_.end()) {
    voices_.erase(main);
  }
  // `main` must not be used from here on: it was erased, or adding the voice may have moved the
  // list.
  Voice& v = start(Voice::Role::Main, std::move(sound), loop, 1);
  if (crossFade) {
    // start() set the volume while fadeIn was still 0, which means full gain. Applying it again
    // brings the new voice to silence at position 0.
    v.fadeIn = fadeSeconds;
    applyVolume(v);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
  if (!sound) {
    Log::error(where() + ": PlayOneShot without a clip");
    return;
  }
  // A negative scale counts as 0; above 1 it is passed on as it is.
  if (canPlay("play a one-shot")) start(Voice::Role::OneShot, std::move(sound), false, std::max(volumeScale, 0.0f));
}

void AudioSource::Stop() {
  // Also cancels a playOnAwake that is still pending.
  justEnabled_ = false;
  voices_.clear();
}

void AudioSource::Pause() {
  for (auto& v : voices_) {
    v.paused = true;
    v.channel.pause();
  }
}

void AudioSource::UnPause() {
  for (auto& v : voices_)
    if (v.paused) {
      v.paused = false;
      v.channel.resume();
    }
}

bool AudioSource::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.paused; });
}

std::shared_ptr<const AudioClip> AudioSource::playingClip() const {
  const Voice* v = mainVoice();
  return v ? v->clip : nullptr;
}

int AudioSource::channel() const {
  const Voice* v = mainVoice();
  return v ? v->channel.index() : -1;
}

AudioSource* AudioSource::findByTag(std::string_view wanted) {
  for (const auto& root : Stage::current().roots())
    for (AudioSource* s : root->GetComponentsInChildren<AudioSource>())
      if (s->enabled() && s->tag == wanted) return s;
  return nullptr;
}

void AudioSource::OnEnable() { justEnabled_ = true; }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  // A source with neither clip nor name is passed over quietly, where Play() would log an error.
  if (justEnabled_ && playOnAwake && (clip || !clipName.empty())) Play();
  justEnabled_ = false;
  const std::int64_t frame = Time::frameCount();
  const double step = Time::deltaTime();
  // deltaTime covers the time before this frame, when a voice started in this frame was not yet
  // playing.
  for (auto& v : voices_)
    if (!v.paused && v.startFrame != frame) v.position += step;
  // Has to come before the erase, which destroys the voice together with its channel object.
  // Voices that have only faded out are left out, being at gain 0 already.
  for (auto& v : voices_)
    if (v.ended()) v.channel.ringOut();
  std::erase_if(voices_, [](const Voice& v) { return v.ended() || v.fadedOut(); });
  // Follows the new positions, so fades advance once per frame.
  for (auto& v : voices_) applyVolume(v);
  // A sound that ends or fades is followed frame by frame; a steady loop lets a window rest.
  const auto followed = [](const Voice& v) {
    return !v.paused && (!v.loop || v.position < v.fadeIn || v.role == Voice::Role::FadingOut);
  };
  if (std::ranges::any_of(voices_, followed)) Time::requestFrame();
}

}  // namespace engine
