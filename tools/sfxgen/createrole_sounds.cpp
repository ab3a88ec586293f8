// Role creation's sound: choosing a role or a trait rings a jade chime over a light wooden tap,
// brighter than a plain button's click so that a choice is heard as one.
#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/instruments.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

// A fifth up, the second stroke a little softer: A then E.
Sound select() {
  Bus bus(kRate, 0.7, false);
  bus.mix(0, woodBlock(kRate, 1500, 0.06, 41), 0.5f);
  bus.mix(0.005, bell(kRate, midiHz(81), 0.45, 0.12, 0.7), 0.8f);
  bus.mix(0.065, bell(kRate, midiHz(88), 0.5, 0.14, 0.7), 0.6f);
  bus.addReverb(0.6, 0.45, 0.18f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> createroleSounds() { return {{"sfx_select", select}}; }

}  // namespace sfxgen
