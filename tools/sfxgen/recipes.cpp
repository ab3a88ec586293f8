/*
 * Joins the groups' recipes into one table, built on the first call and shared afterwards, and
 * looks recipes up in it by name.
 */
#include "sfxgen/recipes.h"

#include <algorithm>

#include "sfxgen/recipe_groups.h"

namespace sfxgen {

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> all = [] {
    std::vector<Recipe> table;
    for (auto group : {mapSounds, interfaceSounds, battleSounds, calmMusic, battleMusic, storyMusic, eventSounds, rewardSounds,
                       restSounds, createroleSounds}) {
      std::vector<Recipe> part = group();
      table.insert(table.end(), part.begin(), part.end());
    }
    return table;
  }();
  return all;
}

// Scans in table order, so the earlier of two equal names wins; the pointer stays valid because
// the static table is const.
const Recipe* findRecipe(std::string_view name) {
  const auto& all = recipes();
  const auto found = std::find_if(all.begin(), all.end(), [&](const Recipe& r) { return r.name == name; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace sfxgen
