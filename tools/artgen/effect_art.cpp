#include "recipes.h"

namespace artgen {

std::vector<Recipe> effectRecipes() { return {}; }

}  // namespace artgen
