// The chapter map: the node icon sheet (every kind of node, each in its three states), the marks
// of a finished and an enterable node, the three kinds of path, the boss seal and the chapter's
// landscape.
#include <cmath>
#include <sstream>
#include <string>

#include "paint_kit.h"
#include "recipes.h"
#include "scenery_kit.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.114, 0.165, 0.149};    // #1d2a26
constexpr Rgb kPaper{0.937, 0.910, 0.847};  // #efe8d8
constexpr Rgb kMist{0.875, 0.902, 0.882};   // #dfe6e1
constexpr Rgb kGold{0.788, 0.635, 0.290};   // #c9a24a
constexpr Rgb kCinnabar{0.722, 0.196, 0.165};
constexpr Rgb kSlate{0.357, 0.404, 0.439};  // #5b6770

// The sheet: one row per node kind (1..10), the plain, gold and grey states side by side.
constexpr int kCell = 112;
constexpr int kKinds = 10;
constexpr const char* kStateSuffix[] = {"", "_gold", "_grey"};

void strokeWith(cairo_t* cr, Rgb c, double width, double alpha = 1) {
  source(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// ---- the motifs, drawn round (0, 0) in a circle of radius 30
void swords(cairo_t* cr, Rgb ink) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, -20 * side, 22);
    cairo_line_to(cr, 20 * side, -22);
    strokeWith(cr, ink, 6);
    cairo_move_to(cr, -20 * side + 9 * side, 22 - 14);
    cairo_line_to(cr, -20 * side - 4 * side, 22 - 1);
    strokeWith(cr, ink, 5);
  }
}

void horns(cairo_t* cr, Rgb ink, int count) {
  const double xs[] = {-16, 16, 0};
  for (int i = 0; i < count; ++i) {
    const double x = xs[i];
    const double lean = i == 2 ? 0 : (x < 0 ? -8 : 8);
    cairo_move_to(cr, x - 6, -10);
    cairo_curve_to(cr, x - 4, -20, x + lean, -26, x + lean * 1.4, -31);
    cairo_curve_to(cr, x + lean * 0.4, -22, x + 5, -18, x + 6, -10);
    cairo_close_path(cr);
    source(cr, ink);
    cairo_fill(cr);
  }
}

void mask(cairo_t* cr, Rgb ink, Rgb ground, int hornCount) {
  horns(cr, ink, hornCount);
  ellipse(cr, 0, 4, 20, 22);
  source(cr, ink);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 4 * side, 0);
    cairo_line_to(cr, 15 * side, -6);
    cairo_line_to(cr, 13 * side, 4);
    cairo_close_path(cr);
    source(cr, ground);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -9, 15);
  for (int i = 0; i < 4; ++i) cairo_line_to(cr, -9 + 4.5 * (i + 0.5), i % 2 == 0 ? 19 : 13);
  cairo_line_to(cr, 9, 15);
  strokeWith(cr, ground, 2.5);
}

void campfire(cairo_t* cr, Rgb ink) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, -22 * side, 24);
    cairo_line_to(cr, 20 * side, 12);
    strokeWith(cr, ink, 6);
  }
  const double flames[][3] = {{0, -28, 14}, {-11, -12, 9}, {11, -14, 9}};
  for (const auto& f : flames) {
    cairo_move_to(cr, f[0], f[1]);
    cairo_curve_to(cr, f[0] + f[2], f[1] + 14, f[0] + f[2], f[1] + 30, f[0], 16);
    cairo_curve_to(cr, f[0] - f[2], f[1] + 30, f[0] - f[2], f[1] + 14, f[0], f[1]);
    source(cr, ink);
    cairo_fill(cr);
  }
}

void chestMotif(cairo_t* cr, Rgb ink, Rgb ground) {
  roundedRect(cr, -24, -6, 48, 28, 3);
  source(cr, ink);
  cairo_fill(cr);
  cairo_move_to(cr, -24, -6);
  cairo_curve_to(cr, -24, -26, 24, -26, 24, -6);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, -24, -4);
  cairo_line_to(cr, 24, -4);
  strokeWith(cr, ground, 2.5);
  roundedRect(cr, -5, -9, 10, 13, 2);
  source(cr, ground);
  cairo_fill(cr);
}

void coinMotif(cairo_t* cr, Rgb ink, Rgb ground) {
  cairo_arc(cr, 0, 0, 26, 0, 2 * kPi);
  source(cr, ink);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
  strokeWith(cr, ground, 2);
  cairo_rectangle(cr, -7, -7, 14, 14);
  source(cr, ground);
  cairo_fill(cr);
  for (const auto& [x, y] : {std::pair{0, -14}, std::pair{0, 14}, std::pair{-14, 0}, std::pair{14, 0}}) {
    cairo_arc(cr, x, y, 2.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void questionMotif(cairo_t* cr, Rgb ink) {
  cairo_move_to(cr, -13, -12);
  cairo_curve_to(cr, -13, -30, 15, -30, 15, -14);
  cairo_curve_to(cr, 15, -2, 1, -2, 1, 10);
  strokeWith(cr, ink, 8);
  cairo_arc(cr, 1, 23, 5, 0, 2 * kPi);
  source(cr, ink);
  cairo_fill(cr);
}

void scrollMotif(cairo_t* cr, Rgb ink, Rgb ground) {
  roundedRect(cr, -20, -22, 40, 44, 3);
  source(cr, ink);
  cairo_fill(cr);
  for (int y : {-26, 26}) {
    roundedRect(cr, -26, y - 4, 52, 8, 4);
    cairo_fill(cr);
  }
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -12, -12 + 8 * i);
    cairo_line_to(cr, i == 3 ? 2 : 12, -12 + 8 * i);
  }
  strokeWith(cr, ground, 2.5);
}

// A small badge over the scroll of a story fight: horns for an elite, a crown of three for a boss.
void storyBadge(cairo_t* cr, Rgb ink, Rgb ground, int hornCount) {
  cairo_save(cr);
  cairo_translate(cr, 20, 18);
  cairo_scale(cr, 0.45, 0.45);
  cairo_arc(cr, 0, 2, 30, 0, 2 * kPi);
  source(cr, ground);
  cairo_fill(cr);
  if (hornCount > 0)
    mask(cr, ink, ground, hornCount);
  else
    swords(cr, ink);
  cairo_restore(cr);
}

void motif(cairo_t* cr, int kind, Rgb ink, Rgb ground) {
  switch (kind) {
    case 1: swords(cr, ink); break;
    case 2: mask(cr, ink, ground, 2); break;
    case 3: campfire(cr, ink); break;
    case 4: chestMotif(cr, ink, ground); break;
    case 5: coinMotif(cr, ink, ground); break;
    case 6: questionMotif(cr, ink); break;
    case 7: mask(cr, ink, ground, 3); break;
    default:
      scrollMotif(cr, ink, ground);
      storyBadge(cr, ink, ground, kind == 8 ? 0 : kind == 9 ? 2 : 3);
      break;
  }
}

// One icon in a cell: the disc and its rim by state, then the kind's motif. A plain node is paper
// with a thin rim, an enterable one gold with a double rim, a finished one slate and faded.
void icon(cairo_t* cr, int kind, int state) {
  const double r = 46;
  Rgb disc = kPaper, rim = kInk, ink = kInk;
  double rimWidth = 3;
  if (state == 1) {
    disc = mix(kPaper, kGold, 0.55);
    rim = mix(kGold, kInk, 0.35);
    rimWidth = 6;
  } else if (state == 2) {
    disc = mix(kSlate, kMist, 0.45);
    rim = kSlate;
    ink = mix(kSlate, kInk, 0.55);
  }
  glow(cr, 0, 3, r + 6, kInk, 0.35, {0.8, 0.6});
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  source(cr, disc);
  cairo_fill_preserve(cr);
  strokeWith(cr, rim, rimWidth);
  if (state == 1) {
    cairo_arc(cr, 0, 0, r - 8, 0, 2 * kPi);
    strokeWith(cr, rim, 2);
  }
  motif(cr, kind, ink, disc);
}

void nodeAtlas(cairo_t* cr, int, int) {
  for (int kind = 1; kind <= kKinds; ++kind)
    for (int state = 0; state < 3; ++state) {
      cairo_save(cr);
      cairo_translate(cr, state * kCell + kCell / 2.0, (kind - 1) * kCell + kCell / 2.0);
      icon(cr, kind, state);
      cairo_restore(cr);
    }
}

// Where each icon lies on the sheet, for the pack's sidecar.
std::string nodeAtlasCuts() {
  std::ostringstream out;
  out << "{\"sprites\": {";
  for (int kind = 1; kind <= kKinds; ++kind)
    for (int state = 0; state < 3; ++state) {
      if (kind > 1 || state > 0) out << ", ";
      out << "\"ico_zd_" << kind << kStateSuffix[state] << "\": [" << state * kCell << ", " << (kind - 1) * kCell
          << ", " << kCell << ", " << kCell << "]";
    }
  out << "}}\n";
  return out.str();
}

// A finished node: a cinnabar seal with a paper tick, in the icon's lower right.
void nodeOver(cairo_t* cr, int w, int h) {
  cairo_translate(cr, w / 2.0, h / 2.0);
  roundedRect(cr, -26, -26, 52, 52, 8);
  source(cr, kCinnabar);
  cairo_fill_preserve(cr);
  strokeWith(cr, mix(kCinnabar, kInk, 0.5), 3);
  cairo_move_to(cr, -14, 0);
  cairo_line_to(cr, -4, 11);
  cairo_line_to(cr, 15, -12);
  strokeWith(cr, kPaper, 7);
}

// An enterable node: a gold ring with four notches, so that it reads without its colour.
void nodeCurrent(cairo_t* cr, int w, int h) {
  cairo_translate(cr, w / 2.0, h / 2.0);
  glow(cr, 0, 0, 70, kGold, 0.45, {0.75, 0.5});
  cairo_arc(cr, 0, 0, 58, 0, 2 * kPi);
  strokeWith(cr, mix(kGold, kInk, 0.2), 5);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 - kPi / 2;
    cairo_move_to(cr, 52 * std::cos(a), 52 * std::sin(a));
    cairo_line_to(cr, 68 * std::cos(a), 68 * std::sin(a));
  }
  strokeWith(cr, kInk, 6);
}

// Paths, drawn left to right and stretched between two nodes. Walked: a solid ink stroke; open: gold
// chevrons pointing on; still closed: small slate dots.
void pathDone(cairo_t* cr, int w, int h) {
  std::vector<Pt> line;
  for (int x = 4; x <= w - 4; x += 8) line.push_back({static_cast<double>(x), h / 2.0 + 1.2 * std::sin(x / 19.0)});
  scenery::brush(cr, line, 9, 7, kInk, 0.9);
}

void pathOpen(cairo_t* cr, int w, int h) {
  const double y = h / 2.0;
  for (double x = 14; x + 14 < w; x += 36) {
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x + 12, y);
    cairo_line_to(cr, x, y + 8);
    strokeWith(cr, kInk, 8);
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x + 12, y);
    cairo_line_to(cr, x, y + 8);
    strokeWith(cr, kGold, 4.5);
  }
}

void pathLocked(cairo_t* cr, int w, int h) {
  for (double x = 8; x + 4 < w; x += 22) {
    cairo_arc(cr, x, h / 2.0, 3.5, 0, 2 * kPi);
    source(cr, kSlate, 0.85);
    cairo_fill(cr);
  }
}

// The boss: a square cinnabar seal with a three-horned mask; its grey form while the boss is out of
// reach, which also wears a bar across.
void bossSeal(cairo_t* cr, int w, int h, bool reachable) {
  cairo_translate(cr, w / 2.0, h / 2.0);
  const Rgb seal = reachable ? kCinnabar : mix(kSlate, kMist, 0.25);
  glow(cr, 0, 6, 104, kInk, 0.4, {0.8, 0.5});
  roundedRect(cr, -88, -88, 176, 176, 18);
  source(cr, seal);
  cairo_fill_preserve(cr);
  strokeWith(cr, mix(seal, kInk, 0.5), 6);
  roundedRect(cr, -74, -74, 148, 148, 10);
  strokeWith(cr, kPaper, 4);
  cairo_scale(cr, 2.1, 2.1);
  mask(cr, kPaper, seal, 3);
}
void bossSealOpen(cairo_t* cr, int w, int h) { bossSeal(cr, w, h, true); }
void bossSealShut(cairo_t* cr, int w, int h) { bossSeal(cr, w, h, false); }

// A lock hung on the boss seal while it is out of reach.
void bossLock(cairo_t* cr, int w, int h) {
  cairo_translate(cr, w / 2.0, h / 2.0 + 6);
  cairo_arc_negative(cr, 0, -10, 16, 0, kPi);
  strokeWith(cr, kInk, 8);
  roundedRect(cr, -24, -10, 48, 36, 6);
  source(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, 0, 4, 5, 0, 2 * kPi);
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, 0, 16);
  source(cr, kGold);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 6);
  cairo_line_to(cr, 0, 16);
  strokeWith(cr, kGold, 4);
}

// The first chapter's road: a pale mist valley under far peaks, so that the icons and paths read
// over it; a pine here and there in the foreground, and the dark summit where the boss waits on the
// right.
void chapterOne(cairo_t* cr, int w, int h) {
  using namespace scenery;
  backdrop(cr, w, h, {mix(kMist, kPaper, 0.3), kPaper, mix(kMist, kSlate, 0.35), mix(kPaper, kMist, 0.5), 0.42, 0.7}, 71);
  ridge(cr, w, h,
        {h * 0.5, h * 0.05, 0.6, h * 0.8, mix(kSlate, kInk, 0.3), 0.8, {{0.93, h * 0.38, 0.09}}, 0.9, 0.5, 2}, 73);
  mist(cr, w, h * 0.62, h * 0.12, kPaper, 0.85, 75);
  Rng rng(77);
  for (int i = 0; i < 9; ++i) {
    const double x = w * (0.04 + 0.11 * i + rng.in(-0.02, 0.02));
    pine(cr, x, h * rng.in(0.9, 1.0), h * rng.in(0.12, 0.18), rng.in(-0.2, 0.2), kInk, 0.35, rng);
  }
  mist(cr, w, h * 0.95, h * 0.08, kPaper, 0.7, 79);
  finish(cr, w, h, 81, 0.18);
}

}  // namespace

std::vector<Recipe> mapRecipes() {
  Recipe atlas{"zd_iconAtlas", 3 * kCell, kKinds * kCell, 0, nodeAtlas};
  atlas.sidecar = nodeAtlasCuts();
  return {atlas,
          {"map_node_over", 64, 64, 0, nodeOver},
          {"map_node_current", 144, 144, 0, nodeCurrent},
          {"map_path_done", 256, 24, 0, pathDone},
          {"map_path_open", 256, 24, 0, pathOpen},
          {"map_path_locked", 256, 24, 0, pathLocked},
          {"map_boss_seal", 220, 220, 0, bossSealOpen},
          {"map_boss_seal_grey", 220, 220, 0, bossSealShut},
          {"map_boss_lock", 64, 64, 0, bossLock},
          {"map_chapter_bg_1", 1450, 540, 0, chapterOne}};
}

}  // namespace artgen
