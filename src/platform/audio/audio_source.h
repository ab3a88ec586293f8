#pragma once
// A sound player on a scene object. The source's own clip plays with Play (looping or once);
// PlayOneShot layers short sounds over it. Each sound holds its own mixer channel; volume and mute
// changes reach what is playing at once. Playing time is counted in game time, so a sound ends
// when the game clock has run its length: headless runs, which step the clock faster than real
// time, see the same beginnings and ends as a player would. A source that is disabled or whose
// object goes inactive stops.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_channel.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
 public:
  using ClipResolver = std::function<std::shared_ptr<const AudioClip>(std::string_view name)>;
  // Finds clips named by `clipName` (set by whoever loads the sound packs). Whatever it throws is
  // logged; the source then stays silent.
  static ClipResolver clipResolver;

  AudioSource() = default;
  // Copies the settings, not what is playing.
  AudioSource(const AudioSource& other);

  std::string tag;  // what the game looks the source up by, e.g. "bgSound", "effectSound"
  std::shared_ptr<const AudioClip> clip;
  std::string clipName;  // looked up through clipResolver when playing without a clip
  bool loop = false;
  bool playOnAwake = true;  // plays the clip on the first frame after each enabling
  float fadeSeconds = 0;    // when Play switches clips, the old one fades out as the new fades in

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void setMute(bool mute);
  // What the source's own clip plays at: 0 when muted.
  float effectiveVolume() const { return mute_ ? 0 : volume_; }

  // Plays the clip from its beginning. Logs and does nothing when there is no clip to play or the
  // source is not active and enabled.
  void Play();
  // Stops every sound of this source.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `sound` once at volume * volumeScale, over whatever else this source plays.
  void PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale = 1);

  // True while any sound of this source is heard (paused sounds are not).
  bool isPlaying() const;
  // The clip Play started, while it still plays or is paused; null otherwise.
  std::shared_ptr<const AudioClip> playingClip() const;
  // The mixer channel of that clip, or -1.
  int channel() const;

  // The first active and enabled source with this tag in the current stage, in hierarchy order.
  static AudioSource* findByTag(std::string_view tag);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Voice {
    enum class Role { Main, OneShot, FadingOut };
    Role role;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float scale = 1;  // the one-shot's volumeScale
    MixerChannel channel;
    std::int64_t startFrame;  // the frame it started in: its time runs from the next frame on
    double position = 0;      // seconds heard
    double fadeIn = 0;        // seconds of rising from silence at the start
    double fadeOut = 0;       // seconds of falling to silence, from fadeOutFrom on
    double fadeOutFrom = 0;
    bool paused = false;

    float gain() const;
    bool ended() const { return !loop && position >= clip->length; }
    bool fadedOut() const { return role == Role::FadingOut && position - fadeOutFrom >= fadeOut; }
  };

  std::shared_ptr<const AudioClip> resolveClip();
  bool canPlay(std::string_view what) const;
  Voice& start(Voice::Role role, std::shared_ptr<const AudioClip> sound, bool loops, float scale);
  void applyVolume(Voice& voice) const;
  const Voice* mainVoice() const;
  std::string where() const;

  float volume_ = 1;
  bool mute_ = false;
  bool justEnabled_ = false;  // playOnAwake is looked at on the next frame, once settings are in
  std::vector<Voice> voices_;
};

}  // namespace engine
