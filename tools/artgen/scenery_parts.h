#pragma once
// The scenery family in parts, joined by sceneryRecipes().
#include "recipes.h"

namespace artgen {

std::vector<Recipe> battleBackgrounds();  // 1280x720, a ground band the fighters stand on
std::vector<Recipe> storyBackgrounds();   // 1280x720, behind the story scenes' speakers
// 640x400, on a random event's page: what is met on the road, and the places found
std::vector<Recipe> eventPictures();
std::vector<Recipe> placePictures();

}  // namespace artgen
