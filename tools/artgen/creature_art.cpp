// Monsters, the roles and the people met on the road. A monster is one painter drawn at the size of
// its rank: every battle body stands on a line 128 px below its picture's centre, so that the battle's
// one sprite view (templates/npc.json, its sprite raised 1.28 units) puts the feet of each size at the
// body's origin, and bigger ranks tower higher above it.
#include <algorithm>
#include <stdexcept>

#include "creature_kinds.h"
#include "recipes.h"

namespace artgen {

namespace {

using creature::Creature;

constexpr double kFeetBelowCentre = 128;

const Creature& creatureOf(const Params& p) {
  static const std::vector<Creature> all = [] {
    std::vector<Creature> joined;
    for (auto family : {creature::beastKinds, creature::spiritKinds, creature::eliteKinds}) {
      auto part = family();
      joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
  }();
  const std::string kind = p.text("kind");
  const auto found = std::find_if(all.begin(), all.end(), [&](const Creature& c) { return kind == c.kind; });
  if (found == all.end()) throw std::runtime_error("asset '" + p.asset + "': no creature of kind '" + kind + "'");
  return *found;
}

void paintCreature(cairo_t* cr, const Creature& c, const Params& p, double scale, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  creature::Ink ink{cr, creature::Rng(p.seed())};
  ink.edge = 2.4 / scale + 0.35;  // about the same ink line at every size
  c.paint(ink);
  cairo_restore(cr);
}

void battleBody(cairo_t* cr, int w, int h, const Params& p) {
  const double side = h / 2.0 + kFeetBelowCentre, scale = side / 100;
  paintCreature(cr, creatureOf(p), p, scale, w / 2.0 - 50 * scale, 0);
}

// The dialogue screen's standing figure: the creature's own extent fitted into the tall picture.
void figure(cairo_t* cr, int w, int h, const Params& p) {
  const Creature& c = creatureOf(p);
  const double scale = std::min((w - 20) / (c.right - c.left), (h - 30) / (103 - c.top));
  paintCreature(cr, c, p, scale, w / 2.0 - (c.left + c.right) / 2 * scale, h - 12 - 100 * scale);
}

}  // namespace

std::vector<Recipe> creatureRecipes() {
  std::vector<Recipe> all = {
      {"monster_body", 256, 256, 0, battleBody},
      {"elite_body", 320, 320, 0, battleBody},
      {"boss_body", 400, 400, 0, battleBody},
      {"monster_figure", 360, 540, 0, figure},
  };
  auto people = creature::peopleRecipes();
  all.insert(all.end(), people.begin(), people.end());
  return all;
}

}  // namespace artgen
