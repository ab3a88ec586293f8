#include "recipes.h"

namespace artgen {

std::vector<Recipe> iconRecipes() { return {}; }

}  // namespace artgen
