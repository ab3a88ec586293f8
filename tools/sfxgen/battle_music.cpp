// The fighting loops: a plucked ostinato driven by frame drums, and for the bosses the same
// lower and heavier, under gongs and a tolling bell. Both are written in whole bars.
#include <string>

#include "sfxgen/bus.h"
#include "sfxgen/instruments.h"
#include "sfxgen/music.h"
#include "sfxgen/recipe_groups.h"
#include "sfxgen/voices.h"

namespace sfxgen {

namespace {

constexpr int kRate = kMusicRate;

// Twelve bars in E minor (written in G, from its sixth) at 120 beats a minute: 24 seconds. The
// flute enters after four bars of strings and drums.
Sound battle() {
  const Tempo tempo{120};
  Bus bus(kRate, tempo.seconds(48), true);
  constexpr double kG3 = 55;
  const char* e = "6, 6, 3 6, 6, 6, 5 6, 6, 6, 1 6, 2 1 6, 5, |";
  const char* d = "5, 5, 2 5, 5, 5, 3 5, 5, 5, 6, 5, 1 6, 5, 3, |";
  const char* a = "2 2 6 2 2 2 1' 2 2 2 3' 2 1' 6 2 1 |";
  std::string ostinato;
  for (const char* bar : {e, e, d, e, e, e, d, e, a, a, d, e}) ostinato += bar;
  play(bus, tempo, kG3, numbered(ostinato, 0.25), zither(kRate, 0.55), 0.45f, 0.25);
  const std::string lead = repeat("0 0 0 0 0 0 0 0 |", 4) +
                           "6 - - - 5 - 3 - | 6 - - - 1' - 2' - | 3' - 2' 1' 6 - 5 - | 6 - - - - - 0 0 |"
                           "3' - - - 2' - 1' - | 2' - - - 6 - 5 - | 6 - 1' 2' 3' - 2' 1' | 6 - - - - 0 0 0";
  play(bus, tempo, kG3 + 12, numbered(lead, 0.5), flute(kRate), 0.4f, 0.1);
  play(bus, tempo, kG3 - 12, numbered("6, 6, 6, 6,", 12), pad(kRate, 0.2), 0.14f, 1.5);
  play(bus, tempo, kG3 - 12, numbered("3 3 3 3", 12), pad(kRate, 0.2), 0.07f, 1.5);
  play(bus, tempo, strokes(repeat("X . . x . . X . X . . x . . x . |", 12), 0.25), frameDrum(kRate, 70, 0.5, 0.15, 3),
       0.7f);
  play(bus, tempo, strokes(repeat(". . . . X . . . . . . . X . . x |", 12), 0.25), frameDrum(kRate, 160, 0.3, 0.8, 4),
       0.35f);
  play(bus, tempo,
       strokes(repeat(". . . . . . . . . . . . . . . . |", 4) + repeat(". . x . . . x . . . x . . . x . |", 8), 0.25),
       woodBlock(kRate, 800, 0.1, 5), 0.18f);
  bus.addReverb(1.6, 0.45, 0.22f);
  return std::move(bus).finish(kPeakDb);
}

// Ten bars in D minor (written in F) at 96 beats a minute: 25 seconds, an octave below the
// battle, with steel strings doubled at the lower octave.
Sound boss() {
  const Tempo tempo{96};
  Bus bus(kRate, tempo.seconds(40), true);
  constexpr double kF2 = 41;
  const char* a = "6, 6, 1 6, 6, 3 2 1 |";
  const char* b = "6, 6, 1 6, 5, 5, 6, 1 |";
  std::string ostinato;
  for (const char* bar : {a, a, b, a, a, a, b, a, a, b}) ostinato += bar;
  play(bus, tempo, kF2 + 12, numbered(ostinato, 0.5), zither(kRate, 0.6), 0.45f, 0.4);
  play(bus, tempo, kF2, numbered(ostinato, 0.5), zither(kRate, 0.35), 0.35f, 0.4);
  play(bus, tempo, kF2 + 12, numbered("0 0 0 0 | 6 5 | 6 1' | 2' 1' | 6 - | 6 5 | 3 5 | 6 - | - -", 2), pad(kRate, 0.5),
       0.22f, 1);
  play(bus, tempo, kF2, numbered("6, 6, 6, 6,", 10), pad(kRate, 0.1), 0.22f, 1.5);
  play(bus, tempo, kF2, numbered("3 3 3 3", 10), pad(kRate, 0.1), 0.1f, 1.5);
  play(bus, tempo, kF2, numbered("6 6 6 6 6", 8), temple(kRate, 1.5), 0.16f, 3);
  play(bus, tempo, strokes("X . . . X . . . X .", 4), gong(kRate, 70, 6, 6), 0.4f);
  play(bus, tempo, strokes(repeat("X . . . . . X . X . . . . . . . |", 10), 0.25), frameDrum(kRate, 52, 0.7, 0.1, 7),
       0.9f);
  play(bus, tempo, strokes(repeat(". . . . X . . . . . . . X . x . |", 10), 0.25), frameDrum(kRate, 95, 0.4, 0.5, 8),
       0.45f);
  bus.addReverb(2.2, 0.45, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> battleMusic() { return {{"bgm_battle", battle}, {"bgm_boss", boss}}; }

}  // namespace sfxgen
