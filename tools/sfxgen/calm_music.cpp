// The quiet loops of the start menu and the travel map: zither and flute over a drone, in the
// pentatonic scale. Both are written in whole bars and end where they begin.
#include <string>

#include "sfxgen/bus.h"
#include "sfxgen/instruments.h"
#include "sfxgen/music.h"
#include "sfxgen/recipe_groups.h"
#include "sfxgen/voices.h"

namespace sfxgen {

namespace {

constexpr int kRate = kMusicRate;

// Eight bars in D at 60 beats a minute: 32 seconds. The melody wanders down to the tonic and
// rests, and the loop picks it up again from the low sixth.
Sound title() {
  const Tempo tempo{60};
  Bus bus(kRate, tempo.seconds(32), true);
  constexpr double kD4 = 62;
  const char* melody =
      "6, - 1 2 3 - - - | 5 - 3 2 1 - 2 - | 3 - 5 - 6 5 3 - | 2 - - - 0 0 0 0 |"
      "6 - 1' - 6 5 3 5 | 6 - - 5 3 - 2 1 | 2 - 3 5 3 2 1 6, | 1 - - - - - 0 0";
  play(bus, tempo, kD4, numbered(melody, 0.5), zither(kRate, 0.4), 0.8f, 1.8);
  // Each line of the pad holds a note for two bars, ringing on into the next.
  for (const char* line : {"1 6, 5, 1", "5 3 3 5", "2' 1' 6 3'"})
    play(bus, tempo, kD4 - 12, numbered(line, 8), pad(kRate, 0.3), 0.08f, 2);
  // The drone: tonic and fifth, each as two long notes that hand over to one another.
  play(bus, tempo, kD4 - 24, numbered("1 1", 16), pad(kRate, 0.1), 0.15f, 2);
  play(bus, tempo, kD4 - 24, numbered("5 5", 16), pad(kRate, 0.1), 0.07f, 2);
  play(bus, tempo, kD4 - 24, numbered("1 - 6, - 5, - 1 -", 4), zither(kRate, 0.1), 0.35f, 2);
  play(bus, tempo, kD4 - 12, numbered("1 0 0 0 5 0 0 0", 4), temple(kRate, 2.5), 0.15f, 3);
  bus.addReverb(2.8, 0.4, 0.35f);
  return std::move(bus).finish(kPeakDb);
}

// Twelve bars in G at 84 beats a minute (34 seconds): the flute sings over a walking zither
// figure and a soft drum on the first and third beats.
Sound map() {
  const Tempo tempo{84};
  Bus bus(kRate, tempo.seconds(48), true);
  constexpr double kG4 = 67;
  const char* melody =
      "5 - - 6 1' - 6 5 | 3 - - - 5 - 3 2 | 1 - 2 3 5 - 3 - | 2 - - - - - 0 0 |"
      "3 - 5 6 1' - 2' - | 1' 6 5 - 6 - - - | 5 - 3 5 6 5 3 2 | 3 - - - - - 0 0 |"
      "6 - 5 6 1' - 6 5 | 3 - 2 3 5 - 6 - | 5 3 2 1 2 - 3 - | 1 - - - - - 0 0";
  play(bus, tempo, kG4, numbered(melody, 0.5), flute(kRate), 0.45f, 0.1);
  // The walking figures, one per bar: G, E, D and A over their fifths.
  const char* g = "1 5 1' 5 2' 5 1' 5 |";
  const char* e = "6, 3 6 3 1' 3 6 3 |";
  const char* d = "5, 2 5 2 6 2 5 2 |";
  const char* a = "2 6 2' 6 3' 6 2' 6 |";
  std::string figures;
  for (const char* bar : {g, e, g, d, g, e, a, d, e, g, a, g}) figures += bar;
  play(bus, tempo, kG4 - 12, numbered(figures, 0.5), zither(kRate, 0.25), 0.3f, 0.8);
  play(bus, tempo, kG4 - 24, numbered("1 1 1 1", 12), pad(kRate, 0.15), 0.2f, 2);
  play(bus, tempo, kG4 - 12, numbered("1 6, 1 5, 1 6, 2 5, 6, 1 2 1", 4), pad(kRate, 0.3), 0.12f, 1.5);
  play(bus, tempo, strokes(repeat("X . . . x . . . |", 12), 0.5), frameDrum(kRate, 95, 0.5, 0.1, 7), 0.22f);
  bus.addReverb(2.4, 0.4, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> calmMusic() { return {{"bgm_title", title}, {"bgm_map", map}}; }

}  // namespace sfxgen
