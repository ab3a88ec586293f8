#pragma once
// The motifs of the card pictures: each painter draws one subject (a flying sword, a gourd, a fox)
// into the picture's window over the background the card recipe has laid down.
#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "icon_ink.h"
#include "recipes.h"

namespace artgen {

struct Motif {
  cairo_t* cr;
  int w, h;            // the whole picture
  double cx, cy;       // the middle of the space inside the frame
  double size;         // the height of that space
  Rgb tone;            // the card's colour, full strength
  Rgb deep;            // the same, dark
  Rgb pale;            // the same, light
  int pose;            // which arrangement of the subject
  int count;           // how many of it, where that applies
  std::string detail;  // an extra mark the subject carries ("stars", "blood"...); painters name theirs
  ink::Rng& rng;
};

using MotifPainter = void (*)(Motif&);
using MotifList = std::vector<std::pair<std::string, MotifPainter>>;

MotifList bladeMotifs();     // swords, sword qi, palms, fists, guards, claws, whips, blood
MotifList artMotifs();       // talismans, thunder, fire, venom, meditation, lotus, scrolls, eyes
MotifList beastMotifs();     // the beast tamer's companions
MotifList treasureMotifs();  // elixirs and magic weapons
MotifList shadowMotifs();    // curses and the useless cards battles leave in a deck

Recipe buffIconRecipe();

}  // namespace artgen
