// The event screen's sounds: a plucked string with a low bell under it as an option is chosen, and
// a page turning (a quick sweep of paper and its soft landing) as the next page or line comes.
#include "sfxgen/bus.h"
#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/recipe_groups.h"

namespace sfxgen {

namespace {

constexpr int kRate = kEffectRate;

// A fifth on the string, the bell an octave below its root.
Sound optionChosen() {
  Bus bus(kRate, 1.1, false);
  bus.mix(0, pluckedString(kRate, midiHz(67), 0.9, 0.6, 41));
  bus.mix(0.04, pluckedString(kRate, midiHz(74), 0.8, 0.5, 42), 0.7f);
  bus.mix(0.02, bell(kRate, midiHz(55), 0.9, 0.3, 0.3), 0.35f);
  bus.addReverb(0.7, 0.45, 0.18f);
  return std::move(bus).finish(kPeakDb);
}

Sound pageTurn() {
  Bus bus(kRate, 0.5, false);
  Signal sweep = noiseSweep(kRate, 0.22, 2400, 900, 0.8, 43);
  shape(sweep, kRate, 0.03, 0.15);
  bus.mix(0, sweep);
  Signal landing = noiseSweep(kRate, 0.12, 500, 300, 1.2, 44);
  shape(landing, kRate, 0.005, 0.09);
  bus.mix(0.2, landing, 0.6f);
  bus.process(OnePoleLowPass(7000, kRate));
  bus.addReverb(0.3, 0.5, 0.1f);
  return std::move(bus).finish(kPeakDb);
}

}  // namespace

std::vector<Recipe> eventSounds() { return {{"sfx_event_option", optionChosen}, {"sfx_page_turn", pageTurn}}; }

}  // namespace sfxgen
