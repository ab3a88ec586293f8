#include "recipes.h"

namespace artgen {

std::vector<Recipe> creatureRecipes() { return {}; }

}  // namespace artgen
