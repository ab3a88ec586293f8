// The loops under the road's chance meetings and under the story scenes: a zither that asks and a
// flute that answers, and a slow minor hymn of flute over rolling strings. Both are written in
// whole bars and end where they begin.
#include <string>

#include "sfxgen/bus.h"
#include "sfxgen/instruments.h"
#include "sfxgen/music.h"
#include "sfxgen/recipe_groups.h"
#include "sfxgen/voices.h"

namespace sfxgen {

namespace {

constexpr int kRate = kMusicRate;

// Eighteen bars in A at 96 beats a minute: 45 seconds. The zither asks in short phrases that
// come to rest anywhere but the tonic; the flute answers, the two run down together, and two
// bars of the zither alone lead back to the first question.
Sound event() {
  const Tempo tempo{96};
  Bus bus(kRate, tempo.seconds(72), true);
  constexpr double kA4 = 69;
  const char* opening = "2 0 5 0 6 0 5 3 | 2 - 0 0 6, 0 1 0 | 2 0 5 0 6 0 1' 6 | 5 - 0 0 0 0 0 0 |";
  const std::string question = std::string(opening) +
                               "0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 6 5 | 0 0 0 0 0 0 0 0 | 0 0 0 0 2' 1' 6 5 |"
                               "6 0 2' 0 3' 0 2' 1' | 6 - 0 0 5 0 6 0 | 1' 0 2' 0 3' 0 5' 3' | 2' - 0 0 0 0 0 0 |"
                               "1' 6 5 3 6 5 3 2 | 5 3 2 1 3 2 1 6, | 1 0 2 0 1 6, 5, 6, | 2 - 0 0 0 0 0 0 |"
                               "0 0 0 0 6, 0 1 0 | 2 0 0 0 6, 0 1 0";
  play(bus, tempo, kA4, numbered(question, 0.5), zither(kRate, 0.5), 0.32f, 0.6);
  // The first question comes back a beat later from a lower, darker string.
  play(bus, tempo, kA4 - 12, numbered("0 0 " + std::string(opening), 0.5), zither(kRate, 0.35), 0.3f, 0.6);
  const std::string answer = repeat("0 0 0 0 0 0 0 0 |", 4) +
                             "6 - - 5 6 - 1' - | 2' - 1' 6 5 - 0 0 | 3 - 5 6 1' - 6 5 | 6 - - - 0 0 0 0 |"
                             "6 - - - - - 5 - | 6 - - - 1' - 2' - | 3' - - - 2' - - - | 1' - 6 - 5 - 6 - |"
                             "3' 2' 1' 6 2' 1' 6 5 | 1' 6 5 3 6 5 3 2 | 3 - 5 - 3 2 1 6, | 2 - - - - - - - |" +
                             repeat("0 0 0 0 0 0 0 0 |", 2);
  play(bus, tempo, kA4, numbered(answer, 0.5), flute(kRate), 0.42f, 0.1);
  // The bass skips in threes, three and three and two, on the root and fifth of each bar.
  const char* b = "2 0 0 6 0 0 2 0 |";
  const char* fs = "6, 0 0 3 0 0 6, 0 |";
  const char* e = "5, 0 0 2 0 0 5, 0 |";
  const char* a = "1 0 0 5 0 0 1 0 |";
  std::string bass;
  for (const char* bar : {b, fs, b, e, fs, b, a, fs, b, fs, a, b, fs, a, fs, b, fs, b}) bass += bar;
  play(bus, tempo, kA4 - 24, numbered(bass, 0.5), zither(kRate, 0.3), 0.14f, 0.4);
  play(bus, tempo, kA4 - 12, numbered("2 5, 6, 1 6, 1 6, 2 6,", 8), pad(kRate, 0.25), 0.36f, 2);
  play(bus, tempo, kA4 - 24, numbered("1 1 1", 24), pad(kRate, 0.1), 0.26f, 2);
  play(bus, tempo, kA4 - 24, numbered("5 5 5", 24), pad(kRate, 0.1), 0.1f, 2);
  // A small bell marks the end of each question.
  play(bus, tempo, kA4, numbered("0 0 0 5' 0 0 0 0 0 0 0 2''", 4), temple(kRate, 1.2), 0.12f, 2);
  play(bus, tempo, strokes(repeat("X . . . . . x . |", 18), 0.5), frameDrum(kRate, 140, 0.4, 0.3, 11), 0.12f);
  play(bus, tempo, strokes(repeat(". . . . . . . . |", 4) + repeat(". . x . . . x . |", 12), 0.5),
       woodBlock(kRate, 1100, 0.08, 12), 0.1f);
  bus.addReverb(2.0, 0.4, 0.28f);
  return std::move(bus).finish(kPeakDb);
}

// Fourteen bars in C minor (written in E flat, from its sixth) at 56 beats a minute: 60 seconds.
// Over a low drone the strings roll through the chords; the flute climbs from the third bar to
// its height in the ninth and settles back onto the tonic, where the bell and gong begin again.
Sound story() {
  const Tempo tempo{56};
  Bus bus(kRate, tempo.seconds(56), true);
  constexpr double kEb4 = 63;
  const char* melody =
      "0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 | 3 - - - 5 - 6 - | 6 - - - - - 5 6 |"
      "1' - - - 6 - 5 - | 3 - - - - - 0 0 | 5 - - - 6 - 1' - | 2' - - - - - 1' 2' |"
      "3' - - - 5' - 3' 2' | 1' - - - - - 0 0 | 2' - - 1' 6 - 5 - | 6 - - - 5 - 3 - |"
      "6 - - - - - - - | - - - - 0 0 0 0";
  play(bus, tempo, kEb4, numbered(melody, 0.5), flute(kRate), 0.4f, 0.1);
  // One rolling figure per bar: C minor, A flat, E flat, B flat, F minor and G minor.
  const char* cm = "6, 3 6 1' 3' 1' 6 3 |";
  const char* ab = "4, 1 4 6 1' 6 4 1 |";
  const char* eb = "5, 3 5 1' 3' 1' 5 3 |";
  const char* bb = "5, 2 5 1' 2' 1' 5 2 |";
  const char* fm = "2, 6, 2 4 6 4 2 6, |";
  const char* gm = "3, 7, 3 5 7 5 3 7, |";
  std::string rolls;
  for (const char* bar : {cm, cm, cm, cm, ab, eb, bb, fm, eb, ab, fm, gm, cm, cm}) rolls += bar;
  play(bus, tempo, kEb4 - 12, numbered(rolls, 0.5), zither(kRate, 0.2), 0.22f, 2);
  // The same chords held by the pad, one line per voice.
  play(bus, tempo, kEb4 - 12, numbered("6, - - - 6, 5, - 6, 5, 6, - 5, 6, -", 4), pad(kRate, 0.25), 0.3f, 2);
  play(bus, tempo, kEb4 - 12, numbered("1 - - - - - - 2 1 - 2 7, 1 -", 4), pad(kRate, 0.25), 0.22f, 2);
  play(bus, tempo, kEb4 - 12, numbered("3 - - - 4 3 2 4 3 4 4 3 3 -", 4), pad(kRate, 0.25), 0.2f, 2);
  play(bus, tempo, kEb4 - 24, numbered("6, 6,", 28), pad(kRate, 0.1), 0.3f, 2);
  play(bus, tempo, kEb4 - 12, numbered("6 0 0 0 0 0 0 0 1' 0 0 0 0 0", 4), temple(kRate, 3), 0.14f, 4);
  play(bus, tempo, strokes("X", 1), gong(kRate, 65, 9, 21), 0.22f);
  // A soft heartbeat under the flute's climb.
  play(bus, tempo, strokes(repeat(". . . . |", 6) + repeat("X . . x |", 6) + repeat(". . . . |", 2), 1),
       frameDrum(kRate, 58, 0.6, 0.1, 22), 0.12f);
  bus.addReverb(3.2, 0.45, 0.38f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> storyMusic() { return {{"bgm_event", event}, {"bgm_story", story}}; }

}  // namespace sfxgen
