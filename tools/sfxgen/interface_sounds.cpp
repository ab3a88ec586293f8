// The interface's sounds: wooden taps for buttons, paper for panels, small bells for money and rewards.
#include <cmath>
#include <numbers>

#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

Sound click() {
  Bus bus(kRate, 0.16, false);
  bus.mix(0, woodBlock(kRate, 1150, 0.12, 11));
  bus.mix(0.002, woodBlock(kRate, 2300, 0.05, 12), 0.25f);
  bus.addReverb(0.25, 0.5, 0.12f);
  return std::move(bus).finish(kPeakDb);
}

// The tick is soft by being tiny: a few milliseconds of a high chime and air.
Sound hover() {
  Bus bus(kRate, 0.07, false);
  bus.mix(0, bell(kRate, 3400, 0.05, 0.01, 0.3));
  Signal air = noiseSweep(kRate, 0.03, 6500, 5000, 2, 21);
  shape(air, kRate, 0.0008, 0.006);
  bus.mix(0, air, 0.3f);
  bus.process(OnePoleLowPass(9000, kRate));
  return std::move(bus).finish(kPeakDb);
}

// Paper sliding over paper, fluttering faster as the scroll opens, then the roller settling.
Sound scrollOpen() {
  Bus bus(kRate, 0.65, false);
  Signal paper = noiseSweep(kRate, 0.5, 700, 3200, 0.9, 31);
  Noise grain(32);
  OnePoleLowPass smooth(60, kRate);
  for (std::size_t i = 0; i < paper.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double flutter = 0.65 + 0.35 * std::sin(2 * std::numbers::pi * (14 + 30 * t) * t);
    paper[i] *= static_cast<float>(flutter * (0.7 + 0.6 * std::abs(smooth(grain.next()) * 8)));
  }
  shape(paper, kRate, 0.09, 0.25);
  bus.mix(0, paper);
  bus.mix(0.43, woodBlock(kRate, 380, 0.1, 33), 0.35f);
  bus.addReverb(0.5, 0.5, 0.15f);
  return std::move(bus).finish(kPeakDb);
}

Sound coin() {
  Bus bus(kRate, 0.9, false);
  bus.mix(0, bell(kRate, midiHz(96), 0.8, 0.22, 0.8));
  bus.mix(0.07, bell(kRate, midiHz(103), 0.7, 0.18, 0.8), 0.7f);
  bus.addReverb(0.8, 0.4, 0.2f);
  return std::move(bus).finish(kPeakDb);
}

// D, F sharp, A: a bright rising triad of small bells, the last left to ring.
Sound reward() {
  Bus bus(kRate, 1.9, false);
  const double notes[] = {86, 90, 93};
  for (int i = 0; i < 3; ++i)
    bus.mix(0.11 * i, bell(kRate, midiHz(notes[i]), 1.5, 0.25 + 0.2 * i, 0.9), 0.8f + 0.1f * i);
  bus.mix(0.22, bell(kRate, midiHz(74), 1.6, 0.6, 0.4), 0.35f);
  bus.addReverb(1.5, 0.35, 0.3f);
  return std::move(bus).finish(kPeakDb);
}

// A loot entry taken: a quick paper swish into the bag and two low bells, softer than a reward.
Sound lootTake() {
  Bus bus(kRate, 0.8, false);
  Signal swish = noiseSweep(kRate, 0.16, 2600, 900, 0.8, 41);
  shape(swish, kRate, 0.02, 0.1);
  bus.mix(0, swish, 0.5f);
  bus.mix(0.08, bell(kRate, midiHz(81), 0.6, 0.2, 0.7), 0.7f);
  bus.mix(0.15, bell(kRate, midiHz(88), 0.55, 0.2, 0.7), 0.55f);
  bus.addReverb(0.6, 0.4, 0.18f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> interfaceSounds() {
  return {
      {"sfx_click", click}, {"sfx_hover", hover}, {"sfx_open", scrollOpen}, {"sfx_coin", coin}, {"sfx_reward", reward},
      {"sfx_loot_take", lootTake},
  };
}

}  // namespace sfxgen
