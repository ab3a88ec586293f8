#pragma once
// The painters of the creatures: each paints one creature in a 100-unit square, facing left, its feet
// on the square's bottom edge at x = 50. The recipes of creature_art.cpp place that square on a body
// of any size; a figure crops it to the part the creature fills.
#include <vector>

#include "creature_brush.h"
#include "recipes.h"

namespace artgen::creature {

struct Creature {
  const char* kind;  // the `kind` of a list entry
  void (*paint)(Ink&);
  double left, top, right;  // what the creature fills of its square, for the figures
};

std::vector<Creature> beastKinds();   // animals grown into demons
std::vector<Creature> spiritKinds();  // mud, bones, wood, stone, lanterns and fires
std::vector<Creature> eliteKinds();   // the elites and the bosses

// The roles at their four crops and the people of the dialogues.
std::vector<Recipe> peopleRecipes();

}  // namespace artgen::creature
