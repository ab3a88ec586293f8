// The rest site's sounds: the fire's crackle under a slow, warm rise of soft bells for the heal; a
// rush of flame, two strokes of a hammer and a shimmer settling for a card tempered.
#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

// Short dry snaps of wood in the fire, scattered over `seconds`.
Signal crackle(double seconds, std::uint32_t seed) {
  Signal out(framesOf(seconds, kRate), 0.0f);
  Noise dice(seed);
  for (int k = 0; k < 18; ++k) {
    Signal snap = noiseSweep(kRate, 0.02, 5200, 2600, 3, seed + 7 * k);
    shape(snap, kRate, 0.0005, 0.012);
    const std::size_t at = static_cast<std::size_t>(dice.uniform() * (out.size() - snap.size()));
    const float gain = 0.3f + 0.5f * static_cast<float>(dice.uniform());
    for (std::size_t i = 0; i < snap.size(); ++i) out[at + i] += snap[i] * gain;
  }
  return out;
}

Sound restHeal() {
  Bus bus(kRate, 2.2, false);
  bus.mix(0, crackle(1.8, 41), 0.45f);
  Signal embers = noiseSweep(kRate, 1.6, 300, 700, 0.7, 42);
  shape(embers, kRate, 0.3, 1.0);
  bus.mix(0, embers, 0.25f);
  const double rise[] = {62, 66, 69, 74};  // D, F sharp, A, D: calm and open
  for (int i = 0; i < 4; ++i) bus.mix(0.18 + 0.22 * i, bell(kRate, midiHz(rise[i]), 1.4, 0.5, 0.35), 0.45f);
  bus.mix(0.2, softPad(kRate, midiHz(50), 1.8, 0.3), 0.35f);
  bus.addReverb(1.6, 0.45, 0.35f);
  return std::move(bus).finish(kPeakDb);
}

Sound cardUpgrade() {
  Bus bus(kRate, 2.4, false);
  Signal rush = noiseSweep(kRate, 0.9, 250, 2400, 0.8, 51);
  shape(rush, kRate, 0.5, 0.35);
  bus.mix(0, rush, 0.5f);
  for (const double at : {0.9, 1.3}) {
    bus.mix(at, woodBlock(kRate, 520, 0.08, 52), 0.5f);
    bus.mix(at, bell(kRate, midiHz(81), 0.9, 0.4, 0.9), 0.55f);
  }
  const double shimmer[] = {86, 90, 93, 98};
  for (int i = 0; i < 4; ++i) bus.mix(1.6 + 0.06 * i, bell(kRate, midiHz(shimmer[i]), 0.8, 0.3, 0.8), 0.35f);
  bus.addReverb(1.5, 0.35, 0.35f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> restSounds() {
  return {{"sfx_rest_heal", restHeal}, {"sfx_card_upgrade", cardUpgrade}};
}

}  // namespace sfxgen
