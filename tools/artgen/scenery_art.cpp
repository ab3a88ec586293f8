#include "recipes.h"

namespace artgen {

std::vector<Recipe> sceneryRecipes() { return {}; }

}  // namespace artgen
