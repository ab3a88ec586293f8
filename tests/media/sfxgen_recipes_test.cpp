// The sound synthesiser: every recipe renders a clean, repeatable clip the mixer reads, the music
// loops without a seam, and the notation, bus and instruments it is built from do what they say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "sfxgen/bus.h"
#include "sfxgen/instruments.h"
#include "sfxgen/music.h"
#include "sfxgen/ogg_writer.h"
#include "sfxgen/recipes.h"
#include "sfxgen/wav_writer.h"

namespace {

namespace fs = std::filesystem;
using sfxgen::Recipe;
using sfxgen::Signal;
using sfxgen::Sound;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each recipe rendered once for the whole suite.
const std::map<std::string, Sound>& rendered() {
  // A local static is built on the first call and shared by later ones, so the costly rendering is
  // done once however many tests use it.
  static const std::map<std::string, Sound> sounds = [] {
    std::map<std::string, Sound> out;
    // emplace keeps the first entry when a name comes twice, so a duplicate makes the map smaller
    // than the recipe list; the first test below compares the two sizes.
    for (const Recipe& r : sfxgen::recipes()) out.emplace(r.name, r.render());
    return out;
  }();
  return sounds;
}

// The range is cut to the signal's length, so the default end means the whole signal. An empty
// range gives 0.
float peakOf(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Needs from < to <= s.size(): the end is not cut to the signal, and the sum is divided by the
// length of the range.
double rmsOf(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double{s[i]} * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// The root mean square of the step from one sample to the next: how far a loop's seam may jump
// before it stands out from the music around it.
double stepRms(const std::vector<float>& s) {
  double sum = 0;
  // Starts at 1 because each step looks back one sample; n samples have n - 1 steps, so the signal
  // needs at least two.
  for (std::size_t i = 1; i < s.size(); ++i) sum += double{s[i] - s[i - 1]} * (s[i] - s[i - 1]);
  return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

// Amplitude to decibels: 1 gives 0, and 0.5 gives about -6.
double decibels(double level) { return 20 * std::log10(level); }

// The strongest frequency between `lowHz` and `highHz` in 8192 frames from `from` on, scanned in
// steps of a quarter percent through a Hann window.
double dominantHz(const Signal& s, int rate, std::size_t from, double lowHz, double highHz) {
  // The signal must hold at least from + 8192 samples, as the loop below reads them without a
  // check. At 22050 Hz that is about 0.37 seconds.
  constexpr std::size_t kFrames = 8192;
  std::vector<double> windowed(kFrames);
  for (std::size_t i = 0; i < kFrames; ++i)
    windowed[i] = s[from + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrames));
  double best = lowHz, bestPower = -1;
  // Multiplying keeps the step at a quarter percent at any pitch, well inside the one percent the
  // voices are allowed. Near 440 Hz it is 1.1 Hz.
  for (double hz = lowHz; hz <= highHz; hz *= 1.0025) {
    // The angle a tone of this frequency turns in one sample. Multiplying turn by it each time
    // follows the tone without a sine and cosine per sample; the sum grows large when the signal
    // holds that frequency.
    const std::complex<double> step = std::polar(1.0, 2 * std::numbers::pi * hz / rate);
    std::complex<double> turn = 1, sum = 0;
    for (double x : windowed) sum += x * turn, turn *= step;
    // norm is the squared magnitude, which is enough for comparing. Since bestPower starts at -1,
    // the first frequency is accepted even for silence.
    if (std::norm(sum) > bestPower) bestPower = std::norm(sum), best = hz;
  }
  return best;
}

TEST(SfxgenRecipesTest, EveryRecipeRendersFiniteCentredMonoSamplesPeakingAtTheTarget) {
  ASSERT_EQ(rendered().size(), sfxgen::recipes().size()) << "two recipes share a name";
  for (const auto& [name, sound] : rendered()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, sound.loops ? sfxgen::kMusicRate : sfxgen::kEffectRate);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_TRUE(std::all_of(sound.samples.begin(), sound.samples.end(),
                            [](float x) { return std::isfinite(x) && std::abs(x) <= 1; }));
    // Each clip is scaled to one common peak, so the loudest sample has to lie within 0.05 dB of
    // the target.
    EXPECT_NEAR(decibels(peakOf(sound.samples)), sfxgen::kPeakDb, 0.05);
    // The mean of the samples should be close to zero; a constant offset would be heard as a click
    // when the clip starts or stops.
    double sum = 0;
    for (float x : sound.samples) sum += x;
    EXPECT_LT(std::abs(sum / static_cast<double>(sound.samples.size())), 1e-3) << "an offset from silence";
  }
}

TEST(SfxgenRecipesTest, MusicLoopsForTheirLengthAndEffectsStayShort) {
  struct Length {
    std::string name;
    double shortest, longest;
  };
  // The shortest and longest length allowed for each piece, in seconds.
  const Length music[] = {{"bgm_title", 30, 40}, {"bgm_map", 30, 40},   {"bgm_battle", 20, 30},
                          {"bgm_boss", 20, 30},  {"bgm_event", 40, 60}, {"bgm_story", 50, 70}};
  for (const Length& m : music) {
    SCOPED_TRACE(m.name);
    const Sound& sound = rendered().at(m.name);
    EXPECT_TRUE(sound.loops);
    EXPECT_GE(sound.seconds(), m.shortest);
    EXPECT_LE(sound.seconds(), m.longest);
  }
  for (const auto& [name, sound] : rendered()) {
    // The prefix alone separates music from effects here, and the loops flag has to agree with it.
    if (name.starts_with("bgm_")) continue;
    SCOPED_TRACE(name);
    EXPECT_FALSE(sound.loops);
    EXPECT_LT(sound.seconds(), 4);
  }
}

// A loop has no seam: the step from its last sample back to its first is like any other step, and
// neither end is a silent gap. An effect starts and ends in silence, so it cannot click.
TEST(SfxgenRecipesTest, LoopsJoinSeamlesslyAndEffectsStartAndEndSilent) {
  for (const auto& [name, sound] : rendered()) {
    SCOPED_TRACE(name);
    const std::vector<float>& s = sound.samples;
    if (sound.loops) {
      // A quarter of a second at each end. Its level may be at most 15 dB below the whole piece,
      // which is roughly 18 percent of the amplitude, so a fade or a gap at the seam fails.
      const auto edge = static_cast<std::size_t>(sound.rate / 4);
      const double whole = rmsOf(s, 0, s.size());
      // Compares the jump from last sample to first with the typical step inside the piece, so the
      // limit adapts to how lively the music is.
      EXPECT_LE(std::abs(s.back() - s.front()), 4 * stepRms(s));
      EXPECT_GT(decibels(rmsOf(s, 0, edge)), decibels(whole) - 15);
      EXPECT_GT(decibels(rmsOf(s, s.size() - edge, s.size())), decibels(whole) - 15);
    } else {
      EXPECT_LT(std::abs(s.front()), 1e-3f);
      EXPECT_LT(std::abs(s.back()), 1e-3f);
    }
  }
}

TEST(SfxgenRecipesTest, RenderingAgainGivesTheSameBytes) {
  for (const Recipe& r : sfxgen::recipes()) {
    // Any noise in a recipe must come from a fixed seed and not from state left by an earlier
    // render, or the bytes would differ.
    EXPECT_EQ(sfxgen::encodeWav(r.render()), sfxgen::encodeWav(rendered().at(std::string(r.name)))) << r.name;
  }
}

TEST(SfxgenRecipesTest, TheMixerDecodesEveryClipAtItsLength) {
  for (const auto& [name, sound] : rendered()) {
    const auto clip = engine::decodeAudioClip(name + ".wav", sfxgen::encodeWav(sound));
    EXPECT_NEAR(clip->length, sound.seconds(), 1e-3) << name;
  }
}

TEST(SfxgenOggTest, TheMixerDecodesTheMusicAtItsLengthFromAFifthOfItsPcm) {
  for (const auto& [name, sound] : rendered()) {
    if (!name.starts_with("bgm_")) continue;
    const std::vector<std::uint8_t> ogg = sfxgen::encodeOgg(sound);
    // An Ogg stream carries a serial number in its pages, so that has to be the same on each run
    // too.
    EXPECT_EQ(ogg, sfxgen::encodeOgg(sound)) << name << ": encoding again gives the same bytes";
    EXPECT_LT(ogg.size(), sfxgen::encodeWav(sound).size() / 5) << name;
    const auto clip = engine::decodeAudioClip(name + ".ogg", ogg);
    EXPECT_NEAR(clip->length, sound.seconds(), 1e-3) << name;
  }
}

TEST(SfxgenWavTest, WritesAHeaderAndClippedLittleEndianSamples) {
  // Four interleaved samples in two channels make two frames; two of the values lie outside -1 to
  // 1 to test the clipping.
  const Sound sound{8000, 2, {0.5f, -0.5f, 1.5f, -1.5f}, false};
  const std::vector<std::uint8_t> bytes = sfxgen::encodeWav(sound);
  // 44 bytes of header, then four samples of two bytes each.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  const auto u32 = [&](std::size_t at) {
    // The top byte is cast before shifting because a byte is promoted to int, and 128 or more
    // shifted by 24 would not fit there.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out its own eight leading bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);      // integer PCM
  EXPECT_EQ(u16(22), 2);      // channels
  EXPECT_EQ(u32(24), 8000u);  // frames per second
  // Bytes per second: 8000 frames of 4 bytes.
  EXPECT_EQ(u32(28), 32000u);
  EXPECT_EQ(u16(32), 4);  // bytes per frame
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(u32(40), 8u);
  std::vector<std::int16_t> samples;
  for (std::size_t at = 44; at < bytes.size(); at += 2) samples.push_back(static_cast<std::int16_t>(u16(at)));
  // 0.5 * 32767 is 16383.5, which rounds away from zero to 16384. 1.5 is clipped to 1 first, and
  // the scale is the same on both sides, so the lowest value is -32767.
  EXPECT_THAT(samples, ElementsAre(16384, -16384, 32767, -32767));
}

TEST(SfxgenMusicTest, NumberedNotationGivesPitchesHoldsRestsAndOctaves) {
  // Each symbol lasts half a beat and the bar line takes no time. "1 -" is held for one beat; "5,"
  // is 7 semitones less an octave, so -5; "0" is a rest that only moves the time on to beat 2;
  // "3'" is 4 + 12 = 16; "6 - -" lasts 1.5 beats.
  const std::vector<sfxgen::Note> notes = sfxgen::numbered("1 - 5, | 0 3' 6 - -", 0.5);
  ASSERT_EQ(notes.size(), 4u);
  const double expected[][3] = {{0, 1, 0}, {1, 0.5, -5}, {2, 0.5, 16}, {2.5, 1.5, 9}};  // beat, beats, semitone
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].beat, expected[i][0]) << i;
    EXPECT_EQ(notes[i].beats, expected[i][1]) << i;
    EXPECT_EQ(notes[i].semitone, expected[i][2]) << i;
  }
  EXPECT_EQ(sfxgen::strokes("X . x |.", 0.25).size(), 2u);
  // The dot is a silent step, so the second stroke falls on the third quarter-beat step, at 0.5.
  EXPECT_EQ(sfxgen::strokes("X . x |.", 0.25)[1].beat, 0.5);
}

TEST(SfxgenMusicTest, NotationWithUnknownCharactersIsRefusedNamingThem) {
  const auto refusal = [](auto parse) {
    try {
      parse();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    // Reached when nothing was thrown; returning a word lets the matcher fail with a readable
    // text.
    return std::string("accepted");
  };
  // Positions count from 1 and include the spaces, so the 8 in "1 2 8" is character 5.
  EXPECT_THAT(refusal([] { sfxgen::numbered("1 2 8", 1); }), HasSubstr("unexpected '8' at character 5"));
  // A hold needs a note before it to lengthen, so it is refused at the start.
  EXPECT_THAT(refusal([] { sfxgen::numbered("- 1", 1); }), HasSubstr("unexpected '-' at character 1"));
  EXPECT_THAT(refusal([] { sfxgen::strokes("X o", 1); }), HasSubstr("unexpected 'o' at character 3"));
}

TEST(SfxgenMusicTest, ALoopingBusCarriesTailsRoundToItsStartAndAPlainOneCutsThem) {
  constexpr int kRate = 44100;
  for (const bool loops : {true, false}) {
    SCOPED_TRACE(loops ? "looping" : "plain");
    sfxgen::Bus bus(kRate, 1, loops);
    // 4 at a gain of 2 makes a peak of 8, which finish(0) brings to 1, so the other values come
    // out divided by 8.
    bus.mix(0.5, Signal{4}, 2);                             // the loudest moment, for the scale
    bus.mix((kRate - 2.0) / kRate, Signal{1, 2, 3, 4}, 2);  // two frames run past the end
    const Sound sound = std::move(bus).finish(0);
    ASSERT_EQ(sound.frames(), std::size_t{kRate});
    EXPECT_NEAR(sound.samples[kRate / 2], 1, 0.02);
    // The tail is mixed in as 2, 4, 6, 8 from two frames before the end. In a loop the 6 and the 8
    // land on frames 0 and 1, giving 0.75 and 1; a plain bus drops them.
    EXPECT_NEAR(sound.samples[0], loops ? 0.75 : 0, 0.02);
    EXPECT_NEAR(sound.samples[1], loops ? 1 : 0, 0.02);
    if (!loops) {
      // A 4 was mixed into this last frame, yet it reads exactly 0, so a plain bus also brings its
      // end down to silence.
      EXPECT_EQ(sound.samples.back(), 0);
    }
  }
}

TEST(SfxgenInstrumentsTest, TonalVoicesSoundThePitchTheyAreGiven) {
  constexpr int kRate = 22050;
  struct Case {
    const char* voice;
    Signal note;
    double hz;
  };
  const Case cases[] = {
      {"plucked string", sfxgen::pluckedString(kRate, 220, 1, 0.4, 1), 220},
      {"high plucked string", sfxgen::pluckedString(kRate, 660, 1, 0.6, 2), 660},
      {"bamboo flute", sfxgen::bambooFlute(kRate, 440, 1, 3), 440},
      {"pad", sfxgen::softPad(kRate, 110, 3, 0.3), 110},
      {"gong", sfxgen::gong(kRate, 150, 1, 4), 150},
      {"bell", sfxgen::bell(kRate, 330, 1, 0.5, 0.5), 330},
  };
  // Measuring starts a tenth of a second in, past the attack. The search runs from 0.45 to 2.5
  // times the pitch, so it includes the octaves below and above, and a voice sounding an octave
  // off would be caught.
  for (const Case& c : cases)
    EXPECT_NEAR(dominantHz(c.note, kRate, kRate / 10, c.hz * 0.45, c.hz * 2.5), c.hz, c.hz * 0.01) << c.voice;
}

// Runs sfxgen in a scratch folder of its own.
struct SfxgenToolTest : ::testing::Test {
  // The test's name is part of the folder, so tests running at the same time do not delete each
  // other's files.
  fs::path scratch = fs::temp_directory_path() /
                     ("sfxgen_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }

  int sfxgen(const std::string& args) {
    // The paths are quoted but args is not, so the shell splits it at spaces into separate recipe
    // arguments. Error output goes to a file that errors() reads, and each run overwrites it.
    const std::string command = std::string(CLOUDPEAK_SFXGEN) + " '" + (scratch / "pack").string() + "' " + args +
                                " 2>'" + (scratch / "err.txt").string() + "'";
    return std::system(command.c_str());
  }
  std::string errors() {
    std::ifstream in(scratch / "err.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(SfxgenToolTest, WritesEachRecipeUnderItsAssetName) {
  // An argument is a recipe, optionally followed by a colon and the asset name to write; without
  // one the recipe's own name is used. Music is written as Ogg, effects as WAV.
  ASSERT_EQ(sfxgen("sfx_click:button_tap sfx_hover bgm_title:theme"), 0) << errors();
  std::vector<std::string> written;
  for (const auto& item : fs::directory_iterator(scratch / "pack" / "audio")) written.push_back(item.path().filename());
  // A directory is listed in no particular order, so the names are sorted before comparing.
  std::sort(written.begin(), written.end());
  EXPECT_THAT(written, ElementsAre("button_tap.wav", "sfx_hover.wav", "theme.ogg"));
  std::ifstream in(scratch / "pack" / "audio" / "button_tap.wav", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The renamed file must hold the same bytes as rendering the recipe in this process.
  EXPECT_EQ(bytes, sfxgen::encodeWav(sfxgen::findRecipe("sfx_click")->render()));
}

TEST_F(SfxgenToolTest, BadRecipeArgumentsFailNamingThemAndWriteNothing) {
  // In each case a valid recipe comes first, so the missing audio folder shows that the whole list
  // is checked before anything is written.
  const std::pair<std::string, std::string> cases[] = {
      {"sfx_click sfx_thunder", "sfxgen: unknown recipe 'sfx_thunder'\n"},
      {"sfx_click sfx_hover:", "sfxgen: 'sfx_hover:' names no asset\n"},
  };
  for (const auto& [args, error] : cases) {
    EXPECT_NE(sfxgen(args), 0) << args;
    EXPECT_EQ(errors(), error);
    EXPECT_FALSE(fs::exists(scratch / "pack" / "audio")) << args;
  }
}

}  // namespace
