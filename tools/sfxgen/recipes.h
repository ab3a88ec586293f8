#pragma once
// The table of every sound the tool can make, by recipe name.
#include <string_view>
#include <vector>

#include "sfxgen/sound.h"

namespace sfxgen {

// Short effects keep the full band; the long music loops are rendered at half the rate to keep the
// packs small.
inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;
// Every sound is normalised to this peak, leaving headroom for the mixer.
inline constexpr double kPeakDb = -3;

struct Recipe {
  std::string_view name;
  Sound (*render)();
};

const std::vector<Recipe>& recipes();
// Null when there is no recipe of that name.
const Recipe* findRecipe(std::string_view name);

}  // namespace sfxgen
