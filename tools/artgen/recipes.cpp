/*
 * Turns a list entry into a recipe name with its Params, and gathers the recipes of the family
 * functions into one shared table. A painter receives those Params and reads its settings through
 * text() and number(), each with a fallback for an absent key. The asset name parsed from the
 * entry also feeds seed(), so renaming an asset changes its random details.
 */
#include "recipes.h"

#include <stdexcept>

namespace artgen {

Recipe::Recipe(std::string name, int width, int height, int border, Paint paint)
    : name(std::move(name)), width(width), height(height), border(border), paint(std::move(paint)) {}

// Wraps a painter that takes no parameters in a lambda that drops them, so callers see a single
// Paint signature.
Recipe::Recipe(std::string name, int width, int height, int border, PlainPaint plain)
    : Recipe(std::move(name), width, height, border,
             [plain](cairo_t* cr, int w, int h, const Params&) { plain(cr, w, h); }) {}

std::string Params::text(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

double Params::number(const std::string& key, double fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  try {
    // Unparsable and out-of-range text both throw here, and are rethrown naming the asset and key;
    // only an absent key yields the fallback.
    return std::stod(found->second);
  } catch (const std::exception&) {
    throw std::runtime_error("asset '" + asset + "': parameter " + key + "=" + found->second + " is not a number");
  }
}

unsigned Params::seed() const {
  unsigned h = 2166136261u;  // FNV-1a: stable across machines and runs
  for (const unsigned char c : asset) h = (h ^ c) * 16777619u;
  return h;
}

// For example, "treasure_back/n=3:back_3" gives recipe "treasure_back", values {n: "3"} and asset
// "back_3".
std::pair<std::string, Params> parseEntry(const std::string& entry) {
  const auto colon = entry.find(':');
  const std::string head = entry.substr(0, colon);
  Params params;
  // Searching head alone keeps slashes after the colon as part of the asset name.
  std::size_t slash = head.find('/');
  const std::string recipe = head.substr(0, slash);
  while (slash != std::string::npos) {
    const std::size_t next = head.find('/', slash + 1);
    const std::string pair = head.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    const auto eq = pair.find('=');
    // An empty key is refused, but "k=" passes with an empty value.
    if (eq == std::string::npos || eq == 0)
      throw std::runtime_error("entry '" + entry + "': parameter '" + pair + "' is not key=value");
    // Splits at the first '=', so a value may contain more; a repeated key keeps its last value.
    params.values[pair.substr(0, eq)] = pair.substr(eq + 1);
    slash = next;
  }
  params.asset = colon == std::string::npos ? recipe : entry.substr(colon + 1);
  return {recipe, std::move(params)};
}

const std::vector<Recipe>& recipes() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<Recipe> all = [] {
    std::vector<Recipe> joined;
    for (auto family : {mapRecipes, interfaceRecipes, creatureRecipes, sceneryRecipes, effectRecipes, iconRecipes,
                        roleStatusRecipes,
                        cardface::cardFrameRecipes, cardface::cardMarkRecipes, battlePanelRecipes, bannerRecipes,
                        handRecipes, keyCapRecipes, topBarRecipes, lootRecipes, cardChoiceRecipes,
                        eventRecipes, rewardScreenRecipes, menuRecipes, restRecipes,
                        collectionRecipes, createroleRecipes}) {
      auto part = family();
      joined.insert(joined.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return joined;
  }();
  return all;
}

}  // namespace artgen
