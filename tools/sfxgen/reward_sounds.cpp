// The treasure and shop screens' sounds: stones poured on the counter for a purchase, a dull double
// knock for a refusal, a stiff card flicked over for a turn.
#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

// A few spirit stones clinking onto wood, then a small bell: the deal is done.
Sound buy() {
  Bus bus(kRate, 1.1, false);
  const double clinks[] = {0, 0.05, 0.085, 0.13};
  for (int i = 0; i < 4; ++i)
    bus.mix(clinks[i], bell(kRate, midiHz(100 + (i % 2) * 3), 0.25, 0.05, 0.9), 0.55f);
  bus.mix(0.02, woodBlock(kRate, 620, 0.1, 41), 0.4f);
  bus.mix(0.2, bell(kRate, midiHz(91), 0.8, 0.3, 0.7), 0.7f);
  bus.addReverb(0.7, 0.4, 0.2f);
  return std::move(bus).finish(kPeakDb);
}

// Two low, muffled knocks on a closed drawer: not possible.
Sound refuse() {
  Bus bus(kRate, 0.5, false);
  bus.mix(0, woodBlock(kRate, 210, 0.14, 43));
  bus.mix(0.13, woodBlock(kRate, 170, 0.16, 44), 0.85f);
  bus.process(OnePoleLowPass(1400, kRate));
  bus.addReverb(0.3, 0.5, 0.1f);
  return std::move(bus).finish(kPeakDb);
}

// Paper swept through the air, with the snap of the card landing face up.
Sound cardTurn() {
  Bus bus(kRate, 0.45, false);
  Signal sweep = noiseSweep(kRate, 0.22, 1800, 5200, 1.2, 45);
  shape(sweep, kRate, 0.02, 0.16);
  bus.mix(0, sweep, 0.8f);
  bus.mix(0.2, woodBlock(kRate, 1600, 0.05, 46), 0.5f);
  bus.addReverb(0.3, 0.4, 0.12f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> rewardSounds() {
  return {{"sfx_buy", buy}, {"sfx_refuse", refuse}, {"sfx_card_turn", cardTurn}};
}

}  // namespace sfxgen
