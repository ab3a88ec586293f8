// The chapter map's sounds: a step onto a node, a footfall on gravel with a plucked note rising.
#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

Sound nodeEnter() {
  Bus bus(kRate, 0.9, false);
  Signal step = noiseSweep(kRate, 0.12, 1800, 500, 1.2, 41);
  shape(step, kRate, 0.004, 0.08);
  bus.mix(0, step, 0.7f);
  bus.mix(0.01, woodBlock(kRate, 420, 0.1, 42), 0.5f);
  bus.mix(0.05, pluckedString(kRate, midiHz(69), 0.6, 0.6, 43), 0.7f);
  bus.mix(0.13, pluckedString(kRate, midiHz(76), 0.7, 0.6, 44), 0.6f);
  bus.addReverb(0.7, 0.4, 0.18f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> mapSounds() { return {{"sfx_map_enter", nodeEnter}}; }

}  // namespace sfxgen
