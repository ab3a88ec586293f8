/*
 * Checks how audio sources start, stop, fade and report errors, using short sine tones on
 * SDL_mixer's silent driver. Two clocks are at work: game time, moved by advanceSeconds, decides
 * when a source's clip is over, while the mixer runs its channels in real time. Tests therefore
 * ask the source for its state and the mixer for the channel's chunk and volume. The app and stage
 * must exist before a source is created, which the fixture's member order ensures.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/sine_wav.h"
#include "platform/app.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/log.h"
#include "platform/scene/stage.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

std::shared_ptr<const AudioClip> tone(const std::string& name, double seconds) {
  return engine::decodeAudioClip(name, media_test::sineWav(seconds));
}

// The mixer channels now playing `clip`, with their volumes.
std::vector<int> channelVolumesPlaying(const AudioClip& clip) {
  std::vector<int> volumes;
  // An argument of -1 only asks for the channel count or the volume and changes nothing.
  // Mix_Playing is needed as well, because a channel can still report its last chunk after it has
  // ended.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == clip.samples.get()) volumes.push_back(Mix_Volume(ch, -1));
  return volumes;
}

struct AudioTest : ::testing::Test {
  engine::App app;
  // The stage is installed on app, so app has to stay declared above it.
  engine::Stage& stage = engine::Stage::install(app);
  std::shared_ptr<const AudioClip> music = tone("bgm_peak.wav", 0.5);
  std::shared_ptr<const AudioClip> strike = tone("hit_sword.wav", 0.3);

  AudioSource* source(const char* objectName, std::shared_ptr<const AudioClip> clip, bool loops = false) {
    auto* s = GameObject::create(objectName)->AddComponent<AudioSource>();
    // Playing on awake waits for the frame after enabling, so switching it off here is early
    // enough and a source stays quiet until its test calls Play.
    s->playOnAwake = false;
    s->clip = std::move(clip);
    s->loop = loops;
    return s;
  }
  // The resolver is static, and one test sets a lambda that captures the fixture; left in place it
  // would point to a destroyed object.
  ~AudioTest() override { AudioSource::clipResolver = nullptr; }
};

}  // namespace

TEST_F(AudioTest, HeadlessRunsPlayOnTheSilentDriver) {
  const auto& audio = engine::AudioSystem::instance();
  EXPECT_TRUE(audio.available());
  EXPECT_TRUE(audio.silent());
  EXPECT_EQ(audio.driver(), "dummy");
  EXPECT_NEAR(music->length, 0.5, 1e-3);
  EXPECT_EQ(music->name, "bgm_peak.wav");
}

TEST_F(AudioTest, DamagedSoundsAreRefusedByName) {
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {},
      {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'},
      [] {
        auto wav = media_test::sineWav(0.1);
        wav[20] = 0x7f;  // an unknown sample encoding
        return wav;
      }(),
  };
  // The three inputs are no bytes at all, plain text, and a well-formed WAV whose encoding field
  // was overwritten.
  for (const auto& bytes : damaged) {
    try {
      engine::decodeAudioClip("sfx_broken.ogg", bytes);
      ADD_FAILURE() << "decoded " << bytes.size() << " damaged bytes";
    } catch (const std::runtime_error& e) {
      // rfind with position 0 matches only at the start, so this checks the name and the opening
      // words and leaves the decoder's own reason free.
      EXPECT_EQ(std::string(e.what()).rfind("sfx_broken.ogg: not a sound (", 0), 0u) << e.what();
    }
  }
}

TEST_F(AudioTest, FindsTheFirstActiveEnabledSourceByTag) {
  // The two sources that must be skipped are created first, so a search that ignored their state
  // would return one of them. The source called later shows that the first match wins.
  AudioSource* hidden = source("music_hidden", music);
  hidden->tag = "bgSound";
  hidden->gameObject().SetActive(false);
  AudioSource* off = source("music_off", music);
  off->tag = "bgSound";
  off->setEnabled(false);
  AudioSource* bg = source("music", music);
  bg->tag = "bgSound";
  AudioSource* later = source("music_later", music);
  later->tag = "bgSound";
  GameObject* effects = GameObject::create("effects");
  auto* fx = GameObject::create("player", effects)->AddComponent<AudioSource>();
  fx->tag = "effectSound";

  EXPECT_EQ(AudioSource::findByTag("bgSound"), bg);
  EXPECT_EQ(AudioSource::findByTag("effectSound"), fx);
  EXPECT_EQ(AudioSource::findByTag("voice"), nullptr);
  // The effect source itself stays enabled; it drops out of the search because its parent is now
  // inactive.
  effects->SetActive(false);
  EXPECT_EQ(AudioSource::findByTag("effectSound"), nullptr);
}

TEST_F(AudioTest, PlayRunsForTheClipLengthInGameTimeAndStopEndsIt) {
  AudioSource* once = source("sfx", strike);
  once->Play();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_EQ(once->playingClip(), strike);
  // The clip lasts 0.3 seconds: at 0.25 it still plays, at 0.35 it has ended and the source has
  // given up its channel, which then reads -1.
  app.advanceSeconds(0.25);
  EXPECT_TRUE(once->isPlaying());
  app.advanceSeconds(0.1);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->playingClip(), nullptr);
  EXPECT_EQ(once->channel(), -1);

  AudioSource* looping = source("music", music, true);
  looping->Play();
  // Kept in a variable so the mixer can still be asked about this channel after Stop.
  const int channel = looping->channel();
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_GetChunk(channel), music->samples.get());
  EXPECT_TRUE(Mix_Playing(channel));
  // Two seconds is four times the clip's length, so only looping can keep it playing.
  app.advanceSeconds(2);
  EXPECT_TRUE(looping->isPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->isPlaying());
  EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(AudioTest, VolumeAndMuteReachThePlayingChannelAtOnce) {
  AudioSource* bg = source("music", music, true);
  bg->Play();
  const int channel = bg->channel();
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
  bg->setVolume(0.5f);
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  bg->setMute(true);
  EXPECT_EQ(bg->effectiveVolume(), 0);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  bg->setMute(false);
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  // Values above 1 are limited to 1. Muting, before this, left the set volume alone, so unmuting
  // went back to 64.
  bg->setVolume(3);
  EXPECT_EQ(bg->volume(), 1);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(AudioTest, OneShotsLayerOnTheirOwnChannels) {
  AudioSource* fx = source("effects", nullptr);
  fx->setVolume(0.5f);
  fx->PlayOneShot(strike, 0.5f);
  fx->PlayOneShot(strike);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->playingClip(), nullptr) << "one-shots are not the source's own clip";
  // Source volume times shot volume gives 128 * 0.5 * 0.5 = 32 and 128 * 0.5 * 1 = 64. The list is
  // sorted because the order of the channels does not matter. Raising the source to 1 doubles
  // both, so each shot keeps its own factor.
  auto volumes = channelVolumesPlaying(*strike);
  std::sort(volumes.begin(), volumes.end());
  EXPECT_EQ(volumes, (std::vector<int>{32, 64}));
  fx->setVolume(1);
  volumes = channelVolumesPlaying(*strike);
  std::sort(volumes.begin(), volumes.end());
  EXPECT_EQ(volumes, (std::vector<int>{64, 128}));
  app.advanceSeconds(0.35);
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioTest, PauseHoldsGameTimeUntilUnPause) {
  // The mixer plays its channel on in real time and only pauses a channel still playing, so the clip
  // is far longer than the test can take in real time, however busy the machine.
  const auto chant = tone("chant.wav", 60);
  AudioSource* once = source("sfx", chant);
  once->Play();
  app.advanceSeconds(40);
  once->Pause();
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(Mix_Paused(once->channel()));
  // Time spent paused does not count: 40 + 19.9 leaves the 60 second clip just short of its end,
  // and 0.2 more passes it.
  app.advanceSeconds(100);
  EXPECT_EQ(once->playingClip(), chant);
  once->UnPause();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FALSE(Mix_Paused(once->channel()));
  app.advanceSeconds(19.9);
  EXPECT_TRUE(once->isPlaying());
  app.advanceSeconds(0.2);
  EXPECT_FALSE(once->isPlaying());
}

TEST_F(AudioTest, ChangingTheMusicCrossFades) {
  auto calm = tone("bgm_calm.wav", 0.5);
  AudioSource* bg = source("music", music, true);
  bg->fadeSeconds = 1;
  bg->Play();
  bg->clip = calm;
  // This Play starts a fade of one second: the old clip keeps its channel and falls from 128 while
  // the new one rises from 0 on another. Halfway both are at 64, and after 1.05 seconds the old
  // channel is free.
  bg->Play();
  EXPECT_EQ(bg->playingClip(), calm);
  EXPECT_EQ(channelVolumesPlaying(*music), (std::vector<int>{128}));
  EXPECT_EQ(channelVolumesPlaying(*calm), (std::vector<int>{0}));
  app.advanceSeconds(0.5);
  EXPECT_EQ(channelVolumesPlaying(*music), (std::vector<int>{64}));
  EXPECT_EQ(channelVolumesPlaying(*calm), (std::vector<int>{64}));
  app.advanceSeconds(0.55);
  EXPECT_TRUE(channelVolumesPlaying(*music).empty());
  EXPECT_EQ(channelVolumesPlaying(*calm), (std::vector<int>{128}));
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
  AudioSource* bg = source("music", music, true);
  bg->playOnAwake = true;
  // The source was already enabled when playOnAwake was set, so it is switched off and on to
  // enable it again.
  bg->gameObject().SetActive(false);
  bg->gameObject().SetActive(true);
  EXPECT_FALSE(bg->isPlaying()) << "plays on the frame after enabling, once its settings are in";
  app.runFrame();
  EXPECT_TRUE(bg->isPlaying());
  const int channel = bg->channel();

  // The copy takes over the settings but not the running playback of its original.
  GameObject* copy = engine::Instantiate(bg->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->clip, music);
  EXPECT_TRUE(copied->loop);

  bg->setEnabled(false);
  EXPECT_FALSE(bg->isPlaying());
  EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(AudioTest, ClipNamesResolveWhenPlayedAndFailuresAreLogged) {
  // Covers the three possible answers: a clip, an exception, and null for an unknown name.
  AudioSource::clipResolver = [this](std::string_view name) -> std::shared_ptr<const AudioClip> {
    if (name == "bgm_peak") return music;
    if (name == "bgm_torn") throw std::runtime_error("bgm_torn.ogg: not a sound (truncated)");
    return nullptr;
  };
  AudioSource* bg = source("music", nullptr);
  bg->clipName = "bgm_peak";
  bg->Play();
  EXPECT_EQ(bg->playingClip(), music);

  // Capturing starts after the successful play, so the list below holds just the four failures, in
  // order. Play logs them and does not throw.
  engine::Log::Capture log;
  AudioSource* lost = source("lost", nullptr);
  lost->clipName = "bgm_lost";
  lost->Play();
  AudioSource* torn = source("torn", nullptr);
  torn->clipName = "bgm_torn";
  torn->Play();
  source("empty", nullptr)->Play();
  AudioSource* off = source("off", music);
  off->setEnabled(false);
  off->Play();
  EXPECT_EQ(log.errors(), (std::vector<std::string>{
                              "AudioSource on 'lost': no clip named 'bgm_lost'",
                              "AudioSource on 'torn': clip 'bgm_torn': bgm_torn.ogg: not a sound (truncated)",
                              "AudioSource on 'empty': no clip to play",
                              "AudioSource on 'off': cannot play while inactive or disabled",
                          }));
  EXPECT_FALSE(lost->isPlaying() || torn->isPlaying() || off->isPlaying());
}
