/*
 * Joins the lists of four scenery builders into one, moving the recipes in the order the loop
 * names them.
 */
#include "scenery_parts.h"

namespace artgen {

std::vector<Recipe> sceneryRecipes() {
  std::vector<Recipe> all;
  for (auto part : {battleBackgrounds, storyBackgrounds, eventPictures, placePictures}) {
    auto some = part();
    all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
  }
  return all;
}

}  // namespace artgen
