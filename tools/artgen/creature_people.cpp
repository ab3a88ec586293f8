// The four roles and the sect elder, each one painter shown at several crops: the battle body, the
// tall figure of the role screen, a head-and-shoulders portrait and a round badge.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "creature_kinds.h"
#include "creature_person.h"
#include "paint_kit.h"

namespace artgen::creature {

namespace {

constexpr Rgb kHairBlack{0.12, 0.11, 0.12};

struct Person {
  void (*paint)(Ink&);
  Rgb colour;  // the role's own colour: washes behind the portrait and the badge's ring
};

// A straight sword with its guard at `grip`, pointing along `angle`.
void jian(Ink& ink, Pt grip, double angle, double length, Rgb glowColour) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, grip.x, grip.y);
  cairo_rotate(cr, angle);
  glow(ink.cr, length * 0.55, 0, length * 0.5, glowColour, 0.35, kGlowFalloff);
  closedCurve(cr, {{2, -1.6},
                   {length * 0.5, -1.7},
                   {length - 3, -1.5},
                   {length, 0},
                   {length - 3, 1.5},
                   {length * 0.5, 1.7},
                   {2, 1.6}});
  part(ink, {0.86, 0.9, 0.92}, 0.2);
  cairo_move_to(cr, 3, 0);
  cairo_line_to(cr, length - 3, 0);
  line(ink, 0.5, {0.4, 0.45, 0.5}, 0.7);
  taper(cr, {{0, -5}, {0, 5}}, 2.6, 2.6);
  part(ink, {0.78, 0.62, 0.3}, 0.1);
  taper(cr, {{-9, 0}, {-1, 0}}, 2.4, 2.4);
  part(ink, {0.3, 0.2, 0.16}, 0.1);
  taper(cr, {{-9, 0}, {-13, 3}, {-15, 8}}, 1.2, 0.8);
  flat(ink, {0.8, 0.2, 0.16});
  cairo_restore(cr);
}

// 剑修: a young swordsman in white and azure, blade raised, a second sword flying at his back.
void swordCultivator(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Garb g{{0.93, 0.94, 0.95}, {0.8, 0.86, 0.9}, {0.22, 0.46, 0.72}, {0.22, 0.46, 0.72}, kHairBlack, kSkin};
  const Rgb azure{0.45, 0.75, 1.0};
  groundShadow(ink, 50, 149, 30);
  jian(ink, {22, 30}, -0.3, 42, azure);
  // the long tail of hair and its ribbons
  taper(cr, {{46, 8}, {38, 16}, {35, 36}, {30, 54}}, 8, 2);
  part(ink, g.hair, 0.3);
  for (const double k : {0.0, 1.0}) {
    taper(cr, {{46, 7}, {36 - k * 4, 12 + k * 2}, {26 - k * 6, 20 + k * 6}, {20 - k * 6, 30 + k * 6}}, 2.6, 1.5);
    part(ink, g.sash, 0.2);
  }
  backSleeve(ink, g);
  robeBody(ink, g);
  face(ink, g, 0);
  eyes(ink, {0.15, 0.2, 0.3}, 0.8);
  // hair: a cap of black drawn to a high knot with a silver crown
  closedCurve(cr, {{41, 30}, {40, 16}, {47, 8}, {57, 7}, {63.5, 13}, {64, 20}, {58, 15}, {52, 17}, {47, 21}, {45, 32}});
  part(ink, g.hair, 0.3);
  taper(cr, {{60, 11}, {63, 17}, {63.5, 22}}, 3, 0.8);
  part(ink, g.hair, 0.1);
  ellipse(cr, 50, 6, 5.5, 4);
  part(ink, g.hair, 0.2);
  closedCurve(cr, {{46, 5}, {50, 0}, {54, 5}, {50, 7}});
  part(ink, {0.85, 0.86, 0.88}, 0.1);
  // the near arm holds the sword up before him
  sleeve(ink, g, {60, 48}, {70, 62}, {78, 58});
  jian(ink, {84, 50}, -1.15, 46, azure);
  hand(ink, g, {82, 54.5}, -1.15);
}

// A yellow talisman slip with cinnabar strokes, hanging at `at`, tilted by `angle`.
void talismanSlip(Ink& ink, Pt at, double angle, double size) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  glow(ink.cr, 0, size, size * 1.4, {1.0, 0.85, 0.4}, 0.4, kGlowFalloff);
  cairo_rectangle(cr, -size * 0.38, 0, size * 0.76, size * 2);
  part(ink, {0.96, 0.84, 0.42}, 0.3);
  const Rgb cinnabar{0.82, 0.14, 0.1};
  cairo_move_to(cr, 0, size * 0.25);
  cairo_line_to(cr, 0, size * 1.75);
  line(ink, size * 0.09, cinnabar);
  for (int i = 0; i < 3; ++i) {
    const double y = size * (0.5 + 0.42 * i);
    cairo_move_to(cr, -size * 0.22, y);
    cairo_line_to(cr, size * 0.22, y + size * 0.1);
    line(ink, size * 0.07, cinnabar);
  }
  cairo_restore(cr);
}

// 符修: a young woman in ochre and cinnabar, brush in hand, her talismans circling her.
void talismanMaster(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Garb g{{0.88, 0.68, 0.32}, {0.96, 0.92, 0.8}, {0.72, 0.16, 0.12}, {0.72, 0.16, 0.12}, kHairBlack, kSkin};
  groundShadow(ink, 50, 149, 30);
  // a ring of guard light behind her
  cairo_arc(cr, 50, 80, 46, 0, 2 * kPi);
  line(ink, 1.2, {0.95, 0.75, 0.3}, 0.45);
  for (const auto& t : {std::array<double, 3>{12, 40, -0.3}, {6, 78, 0.15}, {88, 70, 0.3}, {90, 30, -0.2}}) {
    talismanSlip(ink, {t[0], t[1]}, t[2], 9);
  }
  // long hair down the back
  closedCurve(cr, {{42, 14}, {36, 30}, {34, 52}, {38, 64}, {44, 60}, {46, 36}});
  part(ink, g.hair, 0.3);
  backSleeve(ink, g);
  robeBody(ink, g);
  // a scroll of blank slips at the sash
  cairo_rectangle(cr, 38, 78, 6, 14);
  part(ink, {0.96, 0.84, 0.42}, 0.2);
  face(ink, g, 0);
  eyes(ink, {0.2, 0.12, 0.1}, 0.2);
  // hair in two buns tied with red cords, bangs over the brow
  closedCurve(
      cr,
      {{41, 28}, {40, 15}, {47, 8}, {57, 8}, {63.5, 14}, {63.5, 19}, {57, 16}, {54, 20}, {50, 17}, {46, 22}, {44, 30}});
  part(ink, g.hair, 0.3);
  for (const Pt& b : {Pt{42, 9}, {57, 5}}) {
    ellipse(cr, b.x, b.y, 5.5, 5);
    part(ink, g.hair, 0.2);
    taper(cr, {{b.x - 4, b.y + 2}, {b.x + 4, b.y + 2}}, 1.6, 1.6);
    flat(ink, g.sash);
    taper(cr, {{b.x - 3, b.y + 3}, {b.x - 6, b.y + 10}, {b.x - 5, b.y + 16}}, 1.2, 0.8);
    flat(ink, g.sash);
  }
  // the near arm lifts a big brush, wet with cinnabar
  sleeve(ink, g, {60, 48}, {68, 64}, {76, 56});
  cairo_save(cr);
  cairo_translate(cr, 80, 54);
  cairo_rotate(cr, 0.5);
  taper(cr, {{0, -16}, {0, 8}}, 2.6, 2.6);
  part(ink, {0.45, 0.3, 0.18}, 0.1);
  closedCurve(cr, {{-2.4, 8}, {2.4, 8}, {1.8, 14}, {0, 18}, {-1.8, 14}});
  part(ink, kInk, 0.1);
  ellipse(cr, 0, 16.5, 1.1, 1.6);
  flat(ink, {0.85, 0.15, 0.1});
  cairo_restore(cr);
  hand(ink, g, {80, 54}, 0.5);
  openCurve(cr, {{86, 70}, {92, 62}, {88, 52}, {94, 44}});
  line(ink, 1.6, {0.85, 0.15, 0.1}, 0.8);
}

// A bronze tripod furnace with a lid, smoke curling from it.
void furnace(Ink& ink, Pt base, double s) {
  cairo_t* cr = ink.cr;
  const Rgb bronze{0.62, 0.46, 0.26}, smoke{0.55, 0.75, 0.45};
  for (const double dx : {-0.7, 0.0, 0.7}) {
    taper(cr, {{base.x + dx * s, base.y - s * 0.5}, {base.x + dx * s * 1.1, base.y}}, s * 0.18, s * 0.12);
    part(ink, shade(bronze, 0.7), 0.1);
  }
  ellipse(cr, base.x, base.y - s * 0.95, s, s * 0.7);
  part(ink, bronze, 0.5);
  for (const double dx : {-1.05, 1.05}) {
    cairo_arc(cr, base.x + dx * s, base.y - s * 1.45, s * 0.22, 0, 2 * kPi);
    line(ink, s * 0.1, shade(bronze, 0.7));
  }
  taper(cr, {{base.x - s * 0.9, base.y - s * 1.5}, {base.x + s * 0.9, base.y - s * 1.5}}, s * 0.3, s * 0.3);
  part(ink, shade(bronze, 0.8), 0.1);
  glow(ink.cr, base.x, base.y - s * 0.9, s * 0.5, {1.0, 0.6, 0.25}, 0.8, kGlowFalloff);
  for (int i = 0; i < 3; ++i) {
    const double x = base.x - s * 0.4 + i * s * 0.4;
    openCurve(cr, {{x, base.y - s * 1.7},
                   {x - s * 0.3, base.y - s * 2.3},
                   {x + s * 0.3, base.y - s * 2.9},
                   {x - s * 0.1, base.y - s * 3.6}});
    line(ink, s * (0.32 - i * 0.05), smoke, 0.45);
  }
}

// 丹修: a calm man with a short beard in jade green, a gourd of pills at his hip, a pill shining in
// his palm and his little furnace smoking beside him.
void alchemist(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Garb g{{0.3, 0.55, 0.45}, {0.9, 0.9, 0.82}, {0.5, 0.34, 0.2}, {0.16, 0.32, 0.28}, kHairBlack, kSkin};
  groundShadow(ink, 52, 149, 38);
  furnace(ink, {18, 146}, 12);
  backSleeve(ink, g);
  robeBody(ink, g);
  // a gourd on a cord at his hip
  openCurve(cr, {{40, 78}, {38, 86}});
  line(ink, 0.8, {0.5, 0.2, 0.15});
  ellipse(cr, 37, 89, 3.4, 3.2);
  part(ink, {0.86, 0.6, 0.26}, 0.2);
  ellipse(cr, 36, 98, 5.5, 6);
  part(ink, {0.86, 0.6, 0.26}, 0.2);
  face(ink, g, 0.4);
  eyes(ink, {0.15, 0.12, 0.1}, 0);
  // hair drawn into a knot pinned with jade; a moustache and a short beard
  closedCurve(cr, {{41, 30}, {40, 16}, {47, 9}, {57, 9}, {63.5, 14}, {63.5, 18}, {56, 15.5}, {48, 17}, {45, 31}});
  part(ink, g.hair, 0.3);
  ellipse(cr, 49, 7.5, 6, 4.2);
  part(ink, g.hair, 0.2);
  taper(cr, {{41, 4}, {57, 9}}, 1.4, 1.4);
  part(ink, {0.45, 0.8, 0.6}, 0.1);
  taper(cr, {{56, 33.5}, {60, 33}, {63, 35}}, 1.4, 0.5);
  flat(ink, g.hair);
  closedCurve(cr, {{53, 36}, {59, 36.5}, {58, 42}, {55, 46}, {53, 41}});
  part(ink, g.hair, 0.2);
  // the near arm holds a golden pill up in an open palm
  sleeve(ink, g, {60, 48}, {70, 64}, {80, 62});
  glow(ink.cr, 84, 54, 10, {1.0, 0.85, 0.4}, 0.9, kGlowFalloff);
  closedCurve(cr, {{79, 59}, {84, 57.5}, {89, 58.5}, {87, 62.5}, {81, 62.5}});
  part(ink, g.skin, 0.1);
  cairo_arc(cr, 84, 55, 3, 0, 2 * kPi);
  part(ink, {0.98, 0.78, 0.3}, 0.1);
}

// A spirit beast cub sitting at the tamer's side: white fur with glowing blue stripes.
void spiritCub(Ink& ink, Pt at, double s) {
  cairo_t* cr = ink.cr;
  const Rgb fur{0.93, 0.93, 0.95}, stripe{0.3, 0.6, 0.95};
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, s, s);
  groundShadow(ink, 0, 0, 18);
  taper(cr, {{-10, -6}, {-18, -10}, {-20, -20}, {-16, -26}}, 5, 3);
  part(ink, fur);
  closedCurve(cr, {{-14, -2}, {-14, -16}, {-4, -26}, {8, -24}, {10, -10}, {8, 0}});
  part(ink, fur);
  for (int i = 0; i < 3; ++i) {
    openCurve(cr, {{-12.0 + i * 4, -19.0 + i * 1.5}, {-9.0 + i * 4, -14.0 + i}, {-11.0 + i * 4, -9.0 + i}});
    line(ink, 1.6, stripe, 0.9);
  }
  taper(cr, {{6, -12}, {7, -1}}, 5, 4.5);
  part(ink, fur, 0.2);
  // head with round ears, looking up at her
  for (const Pt& e : {Pt{0, -38}, {10, -40}}) {
    ellipse(cr, e.x, e.y, 3.6, 3.6);
    part(ink, fur, 0.1);
  }
  closedCurve(cr, {{-4, -30}, {0, -38}, {10, -39}, {17, -33}, {16, -26}, {8, -22}, {-2, -24}});
  part(ink, fur, 0.2);
  for (const double dx : {0.0, 3.0, 6.0}) {
    openCurve(cr, {{3 + dx, -38.5}, {4 + dx, -35}});
    line(ink, 1.2, stripe);
  }
  ellipse(cr, 14, -27, 3, 2.2);
  flat(ink, {1, 1, 1}, 0.9);
  eye(ink, 10, -31, 1.8, {0.4, 0.75, 1.0});
  ellipse(cr, 16.5, -28.5, 1.3, 1);
  flat(ink, kInk);
  glow(ink.cr, 4, -20, 20, {0.5, 0.75, 1.0}, 0.25, kGlowFalloff);
  cairo_restore(cr);
}

// 驭兽师: a young woman of the wilds in leather and fur, a bone whistle at her neck, her spirit beast
// sitting at her side.
void beastTamer(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Garb g{{0.6, 0.38, 0.22}, {0.86, 0.72, 0.5}, {0.3, 0.5, 0.4}, {0.3, 0.22, 0.16}, {0.25, 0.16, 0.12}, kSkin};
  groundShadow(ink, 50, 149, 30);
  // a wild high tail of hair with a feather
  taper(cr, {{46, 6}, {36, 6}, {28, 14}, {26, 28}, {22, 40}}, 9, 2);
  part(ink, g.hair, 0.3);
  taper(cr, {{44, 5}, {36, 2}, {28, 4}}, 2.6, 1);
  part(ink, {0.85, 0.3, 0.2}, 0.1);
  backSleeve(ink, g);
  robeBody(ink, g);
  // a mantle of fur over the shoulders
  closedCurve(cr, {{34, 44}, {44, 38}, {58, 38}, {68, 44}, {66, 52}, {56, 50}, {46, 52}, {36, 54}});
  part(ink, {0.92, 0.9, 0.84}, 0.6);
  fur(ink, {{36, 54}, {46, 52}, {56, 50}, {66, 52}}, 3, 10, -1, {0.7, 0.66, 0.6});
  face(ink, g, 0);
  eyes(ink, {0.3, 0.2, 0.1}, 0.5);
  closedCurve(
      cr,
      {{41, 30}, {40, 15}, {47, 7}, {57, 7}, {64, 13}, {63.5, 21}, {60, 16}, {56, 19}, {53, 15}, {48, 20}, {45, 31}});
  part(ink, g.hair, 0.3);
  taper(cr, {{42, 13}, {52, 8}, {62, 11}}, 2.2, 2.2);
  part(ink, g.sash, 0.1);
  // a bone whistle on a cord
  openCurve(cr, {{50, 42}, {54, 48}, {58, 42}});
  line(ink, 0.7, {0.35, 0.2, 0.15});
  taper(cr, {{54, 48}, {55, 54}}, 1.8, 1.4);
  part(ink, {0.95, 0.92, 0.82}, 0.1);
  // the near arm points the beast at the foe
  sleeve(ink, g, {60, 48}, {70, 62}, {80, 58});
  taper(cr, {{83, 57}, {89, 55.5}}, 1.8, 1.4);
  part(ink, g.skin, 0);
  hand(ink, g, {82, 58}, -0.2);
  spiritCub(ink, {86, 149}, 1.05);
}

// The sect elder: white brows and a long white beard, robes of grey-blue with gold, a fly whisk.
void sectElder(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb white{0.95, 0.95, 0.93};
  const Garb g{{0.45, 0.52, 0.6}, {0.93, 0.93, 0.9}, {0.78, 0.62, 0.3}, {0.78, 0.62, 0.3}, white, {0.93, 0.8, 0.68}};
  groundShadow(ink, 50, 149, 30);
  backSleeve(ink, g);
  robeBody(ink, g);
  face(ink, g, 1);
  eyes(ink, {0.12, 0.1, 0.1}, 0, white);
  // a white topknot under a small gold crown
  closedCurve(cr, {{41, 28}, {40, 17}, {47, 10}, {57, 10}, {63, 15}, {58, 15}, {50, 16}, {45, 21}, {44, 30}});
  part(ink, white, 0.3);
  ellipse(cr, 50, 8, 5, 3.5);
  part(ink, white, 0.2);
  closedCurve(cr, {{45.5, 7}, {47, 1}, {50, 4}, {53, 1}, {54.5, 7}});
  part(ink, g.trim, 0.1);
  // long white brows and a beard to the chest
  for (const Pt& b : {Pt{52, 21.5}, {59.5, 21.5}}) {
    taper(cr, {{b.x - 2.5, b.y}, {b.x + 1, b.y - 0.6}, {b.x + 3.5, b.y + 2.5}}, 2, 0.9);
    flat(ink, white);
    taper(cr, {{b.x - 2.5, b.y}, {b.x + 1, b.y - 0.6}, {b.x + 3.5, b.y + 2.5}}, 2, 0.9);
    line(ink, 0.3, {0.5, 0.5, 0.55}, 0.8);
  }
  closedCurve(cr, {{50, 33}, {56, 35.5}, {63, 33}, {62, 42}, {60, 54}, {57, 66}, {54, 56}, {50, 44}});
  part(ink, white, 0.5);
  for (int i = 0; i < 4; ++i) {
    openCurve(cr, {{53.0 + i * 2, 38}, {54.5 + i * 1.5, 50}, {56 + i * 0.5, 60.0 - i * 2}});
    line(ink, 0.5, {0.6, 0.6, 0.62}, 0.7);
  }
  taper(cr, {{54, 34.5}, {59, 33.5}, {64, 36.5}}, 2.2, 0.8);
  flat(ink, white);
  // the near arm holds a fly whisk
  sleeve(ink, g, {60, 48}, {68, 64}, {76, 62});
  taper(cr, {{80, 70}, {80, 44}}, 2, 2);
  part(ink, {0.5, 0.32, 0.2}, 0.1);
  for (int i = -3; i <= 3; ++i) {
    openCurve(cr, {{80, 44}, {80 + i * 1.5, 36}, {82 + i * 2.5, 24}});
    line(ink, 1.2, white, 0.95);
  }
  hand(ink, g, {80, 60}, 1.4);
}

const Person& personOf(const Params& p, const char* key) {
  static const Person roles[] = {{swordCultivator, {0.3, 0.55, 0.8}},
                                 {talismanMaster, {0.85, 0.55, 0.2}},
                                 {alchemist, {0.3, 0.6, 0.45}},
                                 {beastTamer, {0.65, 0.4, 0.25}}};
  static const Person elder{sectElder, {0.45, 0.52, 0.6}};
  if (std::string(key) == "elder") return elder;
  const int role = static_cast<int>(p.number("role", 0));
  if (role < 1 || role > 4)
    throw std::runtime_error("asset '" + p.asset + "': role=" + p.text("role") + " is not 1..4");
  return roles[role - 1];
}

// Paints the person with the frame's point `centre` at the picture's (x, y), `scale` pixels a unit.
void paintPerson(cairo_t* cr, const Person& who, const Params& p, double scale, double x, double y, Pt centre,
                 bool faceLeft = false) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, faceLeft ? -scale : scale, scale);
  cairo_translate(cr, -centre.x, -centre.y);
  Ink ink{cr, Rng(p.seed())};
  ink.edge = 2.2 / scale + 0.3;
  who.paint(ink);
  cairo_restore(cr);
}

// A soft wash of the role's colour, as ink bleeding into paper.
void wash(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, alpha * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_paint(cr);
}

// On the battle line: the whole body, feet at the bottom centre, facing the monsters on the right.
void roleBattle(cairo_t* cr, int w, int h, const Params& p) {
  paintPerson(cr, personOf(p, "role"), p, h / 156.0, w / 2.0, h, {50, 150});
}

void roleFigure(cairo_t* cr, int w, int h, const Params& p) {
  const Person& who = personOf(p, "role");
  wash(cr, w * 0.5, h * 0.45, w * 0.55, who.colour, 0.3);
  paintPerson(cr, who, p, (h - 24) / 152.0, w * 0.47, h - 12, {50, 150});
}

void elderFigure(cairo_t* cr, int w, int h, const Params& p) {
  const Person& who = personOf(p, "elder");
  paintPerson(cr, who, p, (h - 24) / 152.0, w * 0.5, h - 12, {50, 150}, true);
}

void roleAvatar(cairo_t* cr, int w, int h, const Params& p) {
  const Person& who = personOf(p, "role");
  roundedRect(cr, 0, 0, w, h, w * 0.08);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  wash(cr, w * 0.4, h * 0.45, w * 0.7, who.colour, 0.55);
  paintPerson(cr, who, p, w / 52.0, w / 2.0, h / 2.0, {53, 25});
  cairo_restore(cr);
}

void roleIcon(cairo_t* cr, int w, int h, const Params& p) {
  const Person& who = personOf(p, "role");
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  wash(cr, cx, cy, r * 1.2, who.colour, 0.6);
  paintPerson(cr, who, p, w / 42.0, cx, cy, {53, 24});
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_line_width(cr, 5);
  source(cr, shade(who.colour, 0.7));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 3.5, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.2);
  source(cr, {0.8, 0.66, 0.33});
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> peopleRecipes() {
  return {
      {"role_battle", 256, 256, 0, roleBattle},   {"role_figure", 360, 540, 0, roleFigure},
      {"role_avatar", 160, 160, 0, roleAvatar},   {"role_icon", 96, 96, 0, roleIcon},
      {"elder_figure", 360, 540, 0, elderFigure},
  };
}

}  // namespace artgen::creature
