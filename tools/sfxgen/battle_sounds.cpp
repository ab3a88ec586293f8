// The sounds of a fight: cards of paper, swords of steel, the gong of each new turn.
#include <cmath>

#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

// Filtered noise given its envelope in one go.
Signal air(double seconds, double fromHz, double toHz, double q, double attack, double decay, std::uint32_t seed) {
  Signal s = noiseSweep(kRate, seconds, fromHz, toHz, q, seed);
  shape(s, kRate, attack, decay);
  return s;
}

// Takes its length after the two pitches, while air takes it first; these arguments are all
// doubles, so a swapped call still compiles.
Signal tone(double fromHz, double toHz, double seconds, double attack, double decay) {
  Signal s = glideTone(kRate, fromHz, toHz, seconds);
  shape(s, kRate, attack, decay);
  return s;
}

// As in the recipes below, notes come first, then effects, then finish, which rescales the whole
// bus, so gains only balance the layers. The second burst ends at 0.135 seconds, leaving 0.085 of
// the 0.22 for the reverb before the bus cuts it off.
Sound cardDraw() {
  Bus bus(kRate, 0.22, false);
  bus.mix(0, air(0.12, 2500, 6000, 1.2, 0.004, 0.035, 41));
  bus.mix(0.035, air(0.1, 3500, 7000, 1.5, 0.003, 0.025, 42), 0.6f);
  bus.addReverb(0.3, 0.5, 0.1f);
  return std::move(bus).finish(kPeakDb);
}

Sound cardPlay() {
  Bus bus(kRate, 0.45, false);
  bus.mix(0, air(0.3, 400, 3200, 1.4, 0.12, 0.07, 51));
  bus.mix(0.2, air(0.08, 1800, 1200, 1.0, 0.002, 0.02, 52), 0.45f);
  bus.addReverb(0.5, 0.45, 0.15f);
  return std::move(bus).finish(kPeakDb);
}

// A card taken up from the hand: a short paper snap.
Sound cardPress() {
  Bus bus(kRate, 0.2, false);
  bus.mix(0, air(0.05, 3000, 5200, 1.6, 0.001, 0.02, 53));
  bus.mix(0.012, air(0.06, 1400, 900, 1.0, 0.002, 0.03, 54), 0.5f);
  bus.addReverb(0.2, 0.4, 0.08f);
  return std::move(bus).finish(kPeakDb);
}

// A card leaving the hand: a falling whoosh as it drifts away and burns.
Sound cardFly() {
  Bus bus(kRate, 0.5, false);
  bus.mix(0, air(0.32, 2600, 700, 1.1, 0.03, 0.12, 55), 0.8f);
  bus.addReverb(0.45, 0.5, 0.15f);
  return std::move(bus).finish(kPeakDb);
}

// The swish reaches full level at 0.012 seconds, just before the first bell and the drum strike at
// 0.02. The bells stand a fifth apart, 2637 / 1760 being about 1.5.
Sound swordHit() {
  Bus bus(kRate, 1.0, false);
  bus.mix(0, air(0.14, 7500, 1800, 2.0, 0.012, 0.05, 61), 0.8f);
  bus.mix(0.02, bell(kRate, 1760, 0.8, 0.16, 1.0), 0.55f);
  bus.mix(0.021, bell(kRate, 2637, 0.6, 0.1, 1.0), 0.35f);
  bus.mix(0.02, frameDrum(kRate, 72, 0.4, 0.3, 62), 0.8f);
  bus.addReverb(1.0, 0.4, 0.2f);
  return std::move(bus).finish(kPeakDb);
}

Sound hurt() {
  Bus bus(kRate, 0.5, false);
  bus.mix(0, frameDrum(kRate, 56, 0.45, 0.1, 71));
  bus.mix(0, air(0.2, 320, 120, 0.7, 0.002, 0.05, 72), 0.6f);
  // Runs after both mixes and before the reverb, so the reverb is fed the dulled sound.
  bus.process(Biquad(Biquad::Shape::LowPass, 1800, 0.7, kRate));
  bus.addReverb(0.4, 0.6, 0.1f);
  return std::move(bus).finish(kPeakDb);
}

Sound shield() {
  Bus bus(kRate, 1.7, false);
  bus.mix(0, gong(kRate, 220, 1.6, 81));
  bus.mix(0, woodBlock(kRate, 300, 0.12, 82), 0.4f);
  bus.mix(0, bell(kRate, 440, 1.4, 0.5, 0.4), 0.3f);
  bus.addReverb(1.4, 0.4, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

// A run up the pentatonic scale on soft bells over a rising glow.
Sound heal() {
  Bus bus(kRate, 1.9, false);
  const double run[] = {74, 76, 78, 81, 83, 86, 88, 90};
  // Starts are 0.07 seconds apart, so the eighth bell enters at 0.49, and the gains climb from 0.5
  // to 0.85 to give the top of the run more weight.
  for (int i = 0; i < 8; ++i) bus.mix(0.07 * i, bell(kRate, midiHz(run[i]), 0.9, 0.35, 0.5), 0.5f + 0.05f * i);
  bus.mix(0, tone(440, 880, 1.3, 0.35, 0.5), 0.3f);
  bus.addReverb(1.8, 0.35, 0.4f);
  return std::move(bus).finish(kPeakDb);
}

Sound buff() {
  Bus bus(kRate, 1.1, false);
  bus.mix(0, tone(294, 587, 0.9, 0.15, 0.35));
  // Starts 0.05 seconds later but is 0.05 shorter, so both glides end together at 0.9; 440 lies a
  // fifth above 294, and both climb an octave.
  bus.mix(0.05, tone(440, 880, 0.85, 0.15, 0.3), 0.4f);
  bus.process(OnePoleLowPass(3000, kRate));
  bus.addReverb(1.0, 0.4, 0.25f);
  return std::move(bus).finish(kPeakDb);
}

// Bubbles rise in pitch as they form; a slow low churn underneath.
Sound poison() {
  Bus bus(kRate, 1.05, false);
  Noise chance(91);
  for (int i = 0; i < 16; ++i) {
    // Each bubble takes four draws in a fixed order, so adding or moving one changes the bubbles
    // after it. Were all four 0.5, it would start at 0.4 seconds, glide from 265 to 450.5 Hz in
    // 0.07 seconds and have gain 0.75.
    const double at = chance.uniform() * 0.8;
    const double hz = 150 + 230 * chance.uniform();
    const double seconds = 0.05 + 0.04 * chance.uniform();
    bus.mix(at, tone(hz, hz * 1.7, seconds, 0.004, 0.025), static_cast<float>(0.5 + 0.5 * chance.uniform()));
  }
  bus.mix(0, air(0.9, 220, 110, 3, 0.08, 0.35, 92), 0.35f);
  bus.process(OnePoleLowPass(1500, kRate));
  bus.addReverb(0.6, 0.6, 0.15f);
  return std::move(bus).finish(kPeakDb);
}

// Three drum strokes carry the bells up to the octave, which rings over a last big stroke.
Sound victory() {
  Bus bus(kRate, 2.7, false);
  const double notes[] = {74, 78, 81, 86};
  for (int i = 0; i < 4; ++i) {
    bus.mix(0.15 * i, bell(kRate, midiHz(notes[i]), i == 3 ? 2.2 : 0.8, i == 3 ? 0.8 : 0.3, 0.8), 0.8f);
    bus.mix(0.15 * i, frameDrum(kRate, i == 3 ? 80 : 120, 0.5, 0.5, 100 + i), i == 3 ? 1.0f : 0.6f);
  }
  // 0.45 is the start of the fourth stroke, 0.15 * 3, so these two low notes join it; a new
  // spacing in the loop needs a new time here.
  bus.mix(0.45, bell(kRate, midiHz(62), 2.2, 0.9, 0.5), 0.4f);
  bus.mix(0.45, bell(kRate, midiHz(69), 2.2, 0.8, 0.5), 0.35f);
  bus.addReverb(1.8, 0.35, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

// Three tones, each sinking as it fades, each lower than the last.
Sound defeat() {
  Bus bus(kRate, 3.2, false);
  bus.mix(0, tone(midiHz(57), midiHz(55), 0.9, 0.08, 0.5));
  // Enters 0.2 seconds before the first tone ends at 0.9, just as the third enters at 1.4 before
  // this one ends at 1.6, so no gap opens between them.
  bus.mix(0.7, tone(midiHz(54), midiHz(52), 0.9, 0.08, 0.5), 0.9f);
  bus.mix(1.4, tone(midiHz(50), midiHz(45), 1.6, 0.1, 0.7), 0.9f);
  bus.mix(1.4, frameDrum(kRate, 48, 0.6, 0, 111), 0.5f);
  bus.process(OnePoleLowPass(1200, kRate));
  bus.addReverb(2.0, 0.4, 0.35f);
  return std::move(bus).finish(kPeakDb);
}

Sound turn() {
  Bus bus(kRate, 3.4, false);
  bus.mix(0, gong(kRate, 85, 3.2, 121));
  bus.mix(0, frameDrum(kRate, 50, 0.8, 0, 122), 0.5f);
  bus.addReverb(2.5, 0.4, 0.25f);
  return std::move(bus).finish(kPeakDb);
}

// Three war drums, the last struck hardest, under a rising horn: the fight begins.
Sound battleStart() {
  Bus bus(kRate, 2.2, false);
  for (int i = 0; i < 3; ++i)
    bus.mix(0.22 * i, frameDrum(kRate, 70 - 8 * i, 0.7, 0.3, 131 + i), i == 2 ? 1.0f : 0.7f);
  bus.mix(0.1, tone(midiHz(50), midiHz(57), 1.4, 0.2, 0.6), 0.45f);
  bus.process(OnePoleLowPass(2200, kRate));
  bus.addReverb(2.0, 0.4, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

// A low drum roll and a falling tone: the enemies move.
Sound enemyTurn() {
  Bus bus(kRate, 2.0, false);
  for (int i = 0; i < 6; ++i) bus.mix(0.07 * i, frameDrum(kRate, 55, 0.4, 0.1, 141 + i), 0.35f + 0.1f * i);
  bus.mix(0.35, tone(midiHz(45), midiHz(40), 1.2, 0.05, 0.6), 0.5f);
  bus.process(OnePoleLowPass(1400, kRate));
  bus.addReverb(1.6, 0.45, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> battleSounds() {
  return {
      {"sfx_card_draw", cardDraw}, {"sfx_card_play", cardPlay}, {"sfx_sword_hit", swordHit}, {"sfx_hurt", hurt},
      {"sfx_shield", shield},      {"sfx_heal", heal},          {"sfx_buff", buff},          {"sfx_poison", poison},
      {"sfx_victory", victory},    {"sfx_defeat", defeat},      {"sfx_turn", turn},
      {"sfx_battle_start", battleStart}, {"sfx_enemy_turn", enemyTurn},
      {"sfx_card_press", cardPress}, {"sfx_card_fly", cardFly},
  };
}

}  // namespace sfxgen
