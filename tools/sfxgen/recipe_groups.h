#pragma once
// The parts the recipe table is made of, each next to the code of its sounds.
#include <vector>

#include "sfxgen/recipes.h"

namespace sfxgen {

std::vector<Recipe> mapSounds();
std::vector<Recipe> interfaceSounds();
std::vector<Recipe> battleSounds();
std::vector<Recipe> calmMusic();
std::vector<Recipe> battleMusic();
std::vector<Recipe> storyMusic();
std::vector<Recipe> eventSounds();
std::vector<Recipe> rewardSounds();
std::vector<Recipe> restSounds();
std::vector<Recipe> createroleSounds();

}  // namespace sfxgen
