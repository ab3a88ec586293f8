// The elites (bone demon, gu crone, iron centipede, sword tomb guardian) and the bosses (the heart
// demon lord and the nine-tailed fox queen): more detail, for they are drawn bigger.
#include <algorithm>
#include <array>
#include <cmath>

#include "creature_kinds.h"
#include "creature_person.h"
#include "paint_kit.h"

namespace artgen::creature {

namespace {

constexpr Rgb kBone{0.94, 0.91, 0.82};

// Draws a standing person's parts (creature_person.h) in the monster's square, turned to face left,
// a little under the square's height so that ears and hair pins stay inside it.
template <class Draw>
void asPerson(Ink& ink, Draw draw) {
  constexpr double kScale = 100.0 / 156;
  cairo_save(ink.cr);
  cairo_translate(ink.cr, 50, 100);
  cairo_scale(ink.cr, -kScale, kScale);
  cairo_translate(ink.cr, -50, -150);
  draw();
  cairo_restore(ink.cr);
}

// 白骨精: a gaunt lady of bones in a torn white robe, a skull for a face, claws raised.
void boneDemon(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb violet{0.6, 0.4, 0.8};
  const Garb g{{0.88, 0.86, 0.9}, {0.62, 0.56, 0.7}, {0.4, 0.26, 0.48}, {0.45, 0.3, 0.55}, {0.1, 0.08, 0.12}, kBone};
  groundShadow(ink, 50, 99, 26);
  glow(ink.cr, 50, 45, 52, violet, 0.45, kGlowFalloff);
  // a long shawl of mist arching over her shoulders and trailing to the ground
  taper(cr,
        {{26, 98}, {14, 80}, {22, 60}, {16, 40}, {30, 26}, {50, 32}, {66, 20}, {82, 30}, {78, 50}, {88, 70}, {82, 96}},
        1.5, 4.5);
  flat(ink, {0.88, 0.8, 1.0}, 0.5);
  // little skulls burning with violet fire float about her
  for (const auto& s : {std::array<double, 3>{10, 22, 1.0}, {90, 16, 0.8}, {92, 54, 0.9}, {8, 58, 0.75}}) {
    const double x = s[0], y = s[1], k = s[2];
    glow(ink.cr, x, y - 2 * k, 9 * k, violet, 0.7, kGlowFalloff);
    closedCurve(cr, {{x, y - 6 * k}, {x + 3 * k, y - 2 * k}, {x + 1 * k, y - 9 * k}, {x - 2 * k, y - 3 * k}});
    flat(ink, {0.85, 0.6, 1.0}, 0.8);
    closedCurve(
        cr, {{x - 3.5 * k, y}, {x, y - 3.5 * k}, {x + 3.5 * k, y}, {x + 2.5 * k, y + 3 * k}, {x - 2.5 * k, y + 3 * k}});
    part(ink, kBone, 0.1);
    for (const double dx : {-1.3, 1.3}) {
      ellipse(cr, x + dx * k, y + 0.2 * k, 0.9 * k, 1 * k);
      flat(ink, {0.3, 0.1, 0.4});
    }
  }
  asPerson(ink, [&] {
    // hair streaming down her back
    closedCurve(cr, {{44, 12}, {34, 24}, {28, 52}, {22, 84}, {30, 96}, {38, 80}, {42, 52}, {46, 30}});
    part(ink, g.hair, 0.3);
    backSleeve(ink, g);
    robeBody(ink, g);
    // the hem torn into rags
    for (int i = 0; i < 6; ++i) {
      const double x = 30 + i * 8;
      closedCurve(cr, {{x - 3, 138}, {x + 1, 150.0 - (i % 2) * 4}, {x + 3, 139}});
      flat(ink, {0.12, 0.1, 0.14}, 0.85);
    }
    // a collar of bone spurs
    for (const Pt& b : {Pt{38, 44}, {64, 44}, {42, 41}, {60, 41}}) {
      closedCurve(cr, {{b.x - 2, b.y + 1}, {b.x + (b.x < 50 ? -4 : 4), b.y - 8}, {b.x + 2, b.y + 1}});
      part(ink, kBone, 0.1);
    }
    // the skull face
    closedCurve(cr,
                {{42, 22}, {45, 12}, {54, 10}, {62, 15}, {64, 24}, {62, 32}, {58, 37}, {51, 38}, {45, 34}, {42, 29}});
    part(ink, kBone, 0.3);
    for (const Pt& e : {Pt{51.5, 24}, {59.5, 24}}) {
      ellipse(cr, e.x, e.y, 3, 3.4);
      flat(ink, {0.08, 0.05, 0.1});
      glow(ink.cr, e.x + 0.5, e.y, 3.4, {0.85, 0.45, 1.0}, 0.95, kGlowFalloff);
    }
    closedCurve(cr, {{60, 28}, {62, 31}, {59.5, 31}});
    flat(ink, kInk, 0.9);
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, 51.5 + i * 2.3, 33.5, 1.8, 3);
      part(ink, kBone, 0);
    }
    ellipse(cr, 50, 7, 6, 4);
    part(ink, g.hair, 0.1);
    taper(cr, {{44, 6}, {57, 3}}, 1.2, 1.2);
    part(ink, kBone, 0);
    closedCurve(cr, {{41, 26}, {40, 14}, {48, 7}, {58, 8}, {62, 12}, {52, 12}, {46, 16}, {44, 28}});
    part(ink, g.hair, 0.2);
    // a bony arm raised, long claws spread
    taper(cr, {{60, 48}, {70, 56}, {76, 44}}, 4, 3.5);
    part(ink, kBone, 0.1);
    for (int i = 0; i < 4; ++i) {
      const double a = -1.9 + i * 0.35;
      taper(cr,
            {{77, 42},
             {77 + std::cos(a) * 6, 42 + std::sin(a) * 6},
             {77 + std::cos(a + 0.3) * 12, 42 + std::sin(a + 0.3) * 12}},
            1.6, 0.4);
      part(ink, kBone, 0);
    }
    ellipse(cr, 77, 43, 3, 2.6);
    part(ink, kBone, 0.1);
  });
}

// 蛊婆: a bent old woman in indigo with silver pins, a jar of gu on her staff, poison mist at her feet.
void guCrone(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb indigo{0.22, 0.24, 0.42}, silver{0.86, 0.88, 0.9}, skin{0.78, 0.68, 0.56}, poison{0.5, 0.9, 0.35};
  groundShadow(ink, 52, 99, 30);
  for (const Pt& m : {Pt{30, 94}, {50, 96}, {72, 94}, {18, 90}}) glow(ink.cr, m.x, m.y, 12, poison, 0.35, kGlowFalloff);
  // the staff, a jar on its head, worms spilling out
  taper(cr, {{24, 99}, {22, 60}, {20, 30}}, 3, 3.5);
  part(ink, {0.42, 0.3, 0.2}, 0.2);
  closedCurve(cr, {{12, 26}, {14, 16}, {18, 14}, {24, 14}, {28, 16}, {30, 26}, {26, 32}, {16, 32}});
  part(ink, {0.6, 0.36, 0.22}, 0.4);
  ellipse(cr, 21, 14, 5.5, 1.8);
  flat(ink, kInk, 0.9);
  glow(ink.cr, 21, 12, 8, poison, 0.6, kGlowFalloff);
  for (const double dx : {-2.5, 2.0}) {
    taper(cr, {{21 + dx, 14}, {21 + dx * 2, 8}, {21 + dx * 3.5, 10}, {21 + dx * 4, 16}}, 2, 1.2);
    part(ink, {0.6, 0.35, 0.62}, 0.1);
  }
  // a bent back under a heavy robe
  closedCurve(cr,
              {{36, 40}, {50, 30}, {66, 32}, {76, 46}, {80, 70}, {84, 96}, {60, 100}, {36, 99}, {32, 80}, {34, 60}});
  part(ink, indigo);
  // embroidered bands
  openCurve(cr, {{36, 92}, {60, 95}, {83, 92}});
  line(ink, 2.4, {0.75, 0.3, 0.35}, 0.9);
  for (int i = 0; i < 6; ++i) {
    closedCurve(cr, {{39.0 + i * 8, 89}, {41.0 + i * 8, 86.5}, {43.0 + i * 8, 89}, {41.0 + i * 8, 91.5}});
    flat(ink, silver, 0.9);
  }
  // the head, low and forward: grey hair in a bun crowned with silver
  closedCurve(cr, {{30, 30}, {34, 22}, {44, 20}, {50, 28}, {48, 40}, {40, 46}, {32, 42}});
  part(ink, skin, 0.4);
  closedCurve(cr, {{36, 24}, {44, 16}, {56, 18}, {60, 28}, {52, 34}, {48, 28}, {40, 24}});
  part(ink, {0.72, 0.72, 0.74}, 0.3);
  ellipse(cr, 54, 16, 6, 5);
  part(ink, {0.72, 0.72, 0.74}, 0.2);
  for (const double a : {-1.2, -0.7, -0.2}) {
    taper(cr, {{54, 16}, {54 + std::cos(a) * 11, 16 + std::sin(a) * 11}}, 1.2, 1.2);
    part(ink, silver, 0);
    cairo_arc(cr, 54 + std::cos(a) * 11, 16 + std::sin(a) * 11, 1.6, 0, 2 * kPi);
    part(ink, silver, 0);
  }
  // a hooked nose, a toothy grin, one eye glowing green
  closedCurve(cr, {{30, 31}, {25, 36}, {30, 36}});
  part(ink, skin, 0);
  openCurve(cr, {{31, 40}, {35, 42}, {40, 41}});
  line(ink, 0.9);
  fang(ink, 34, 41.3, 2, 1.4);
  eye(ink, 35, 30, 2, poison);
  openCurve(cr, {{40, 29}, {42, 31}});
  line(ink, 0.8);
  for (const Pt& w : {Pt{38, 35}, {44, 33}}) {
    openCurve(cr, {{w.x, w.y}, {w.x + 2, w.y + 1.5}});
    line(ink, 0.5, kInk, 0.5);
  }
  // silver rings at her neck
  for (int i = 0; i < 2; ++i) {
    openCurve(cr, {{38, 45.0 + i * 3}, {46, 47.0 + i * 3}, {54, 44.0 + i * 3}});
    line(ink, 1.4, silver);
  }
  // a sleeve reaching to the staff, a bony hand
  closedCurve(cr, {{44, 48}, {34, 54}, {26, 58}, {24, 66}, {34, 68}, {46, 62}});
  part(ink, shade(indigo, 1.15));
  ellipse(cr, 22.5, 60, 3.5, 3);
  part(ink, skin, 0.1);
  // a small gu crawling on her shoulder
  taper(cr, {{58, 36}, {64, 34}, {70, 38}}, 3, 2);
  part(ink, {0.6, 0.35, 0.62}, 0.2);
  ellipse(cr, 57.5, 36.2, 1, 1);
  flat(ink, {1.0, 0.4, 0.3});
}

// 铁甲蜈蚣: a centipede in plates of black iron, rearing high, red legs beating, pincers open.
void ironCentipede(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb iron{0.34, 0.36, 0.42}, leg{0.82, 0.36, 0.14}, head{0.6, 0.18, 0.12};
  groundShadow(ink, 56, 98, 42);
  const Pt spine[] = {{94, 94}, {86, 92}, {78, 92}, {70, 92}, {62, 90}, {55, 86}, {50, 80},
                      {48, 73}, {49, 66}, {51, 59}, {51, 52}, {48, 45}, {43, 39}, {37, 35}};
  const double size[] = {4, 5, 6, 7, 7.5, 8, 8.5, 8.5, 8.5, 8.5, 8, 7.5, 7, 7};
  const int n = 14;
  // far legs first, then the plates tail to head with the near legs
  const auto legAt = [&](int i, double side, Rgb c) {
    const Pt a = spine[i];
    const Pt b = spine[i + 1 < n ? i + 1 : i];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len, ny = dx / len, r = size[i];
    const Pt knee{a.x + nx * side * r * 1.7, a.y + ny * side * r * 1.7 - 2};
    const Pt foot{knee.x + nx * side * 3 - dx / len * 3, knee.y + 6};
    taper(cr, {{a.x, a.y}, knee, foot}, 2, 0.8);
    part(ink, c, 0.1);
  };
  for (int i = 1; i < n - 1; ++i) legAt(i, -1, shade(leg, 0.7));
  for (int i = 0; i < n; ++i) {
    const Pt a = spine[i], b = spine[i + 1 < n ? i + 1 : i - 1];
    const double angle = std::atan2(b.y - a.y, b.x - a.x) * (i + 1 < n ? 1 : -1);
    ellipse(cr, a.x, a.y, size[i] * 0.7, size[i], angle);
    part(ink, iron, 0.6);
    ellipse(cr, a.x - size[i] * 0.15, a.y - size[i] * 0.3, size[i] * 0.3, size[i] * 0.5, angle);
    flat(ink, {0.8, 0.85, 0.95}, 0.25);
    cairo_arc(cr, a.x, a.y, 0.9, 0, 2 * kPi);
    flat(ink, {0.85, 0.7, 0.4}, 0.9);
    if (i > 0 && i < n - 1) legAt(i, 1, leg);
  }
  // the head: antennae swept back, pincers curving forward, eyes hot as coals
  for (const double k : {0.0, 1.0}) {
    openCurve(cr, {{36, 30}, {44 + k * 4, 18 - k * 2}, {60 + k * 6, 10 - k * 4}, {72 + k * 6, 12 - k * 2}});
    line(ink, 1.2, shade(leg, 0.6));
  }
  ellipse(cr, 30, 34, 10, 8, -0.4);
  part(ink, head, 0.5);
  for (const double s : {-1.0, 1.0}) {
    taper(cr, {{24, 37 + s * 2}, {16, 40 + s * 5}, {10, 38 + s * 3}, {12, 34 + s * 1}}, 3.5, 0.8);
    part(ink, {0.25, 0.2, 0.2}, 0.1);
  }
  eye(ink, 26, 30, 2.2, {1.0, 0.55, 0.15});
  eye(ink, 32, 28.5, 1.9, {1.0, 0.55, 0.15});
}

// 剑冢守灵: the ghost of a general in bronze armour, his great sword planted before him, the swords
// of the fallen standing in the earth behind.
void swordTombGuardian(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb bronze{0.46, 0.56, 0.5}, ghost{0.5, 0.85, 1.0}, plume{0.78, 0.16, 0.14}, steel{0.72, 0.76, 0.8};
  groundShadow(ink, 50, 99, 40);
  // the tomb: old swords standing in a mound
  closedCurve(cr, {{56, 100}, {66, 90}, {84, 88}, {98, 96}, {98, 100}});
  part(ink, {0.45, 0.4, 0.34}, 0.6);
  for (const auto& s : {std::array<double, 3>{70, 92, 0.25}, {82, 90, -0.2}, {92, 94, 0.4}}) {
    cairo_save(cr);
    cairo_translate(cr, s[0], s[1]);
    cairo_rotate(cr, s[2]);
    closedCurve(cr, {{-1.4, 0}, {-1.4, -22}, {0, -25}, {1.4, -22}, {1.4, 0}});
    part(ink, {0.55, 0.52, 0.48}, 0.3);
    taper(cr, {{-4, -22}, {4, -22}}, 1.8, 1.8);
    part(ink, {0.5, 0.4, 0.26}, 0.1);
    taper(cr, {{0, -23}, {0, -29}}, 1.6, 1.6);
    part(ink, {0.3, 0.22, 0.18}, 0.1);
    cairo_restore(cr);
  }
  glow(ink.cr, 50, 44, 44, ghost, 0.35, kGlowFalloff);
  // a torn banner cape behind
  closedCurve(cr, {{40, 26}, {62, 26}, {76, 50}, {80, 80}, {72, 76}, {68, 86}, {60, 76}, {52, 80}});
  part(ink, {0.3, 0.3, 0.42}, 0.4);
  // legs in greaves, a skirt of plates
  for (const double x : {40.0, 56.0}) {
    taper(cr, {{x, 70}, {x - 1, 86}, {x - 2, 96}}, 9, 8);
    part(ink, shade(bronze, 0.85), 0.3);
    closedCurve(cr, {{x - 8, 99.5}, {x - 7, 94}, {x + 3, 94}, {x + 4, 99.5}});
    part(ink, {0.25, 0.22, 0.2}, 0.1);
  }
  closedCurve(cr, {{32, 58}, {64, 58}, {68, 76}, {50, 80}, {30, 76}});
  part(ink, bronze);
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 6; ++i) {
      cairo_rectangle(cr, 33 + i * 5.5, 62 + r * 7, 4.5, 6);
      line(ink, 0.5, kInk, 0.45);
    }
  // the chest: rows of lamellae, a round mirror plate
  closedCurve(cr, {{32, 30}, {50, 26}, {66, 30}, {66, 48}, {62, 60}, {34, 60}, {30, 48}});
  part(ink, bronze);
  for (int r = 0; r < 4; ++r) {
    openCurve(cr, {{33, 36.0 + r * 6}, {49, 38.0 + r * 6}, {65, 36.0 + r * 6}});
    line(ink, 0.6, kInk, 0.5);
  }
  cairo_arc(cr, 44, 42, 5.5, 0, 2 * kPi);
  part(ink, {0.8, 0.72, 0.45}, 0.1);
  cairo_arc(cr, 44, 42, 2.5, 0, 2 * kPi);
  flat(ink, ghost, 0.8);
  // shoulders like beast heads
  for (const Pt& s : {Pt{64, 32}, {32, 32}}) {
    closedCurve(cr, {{s.x - 9, s.y + 2},
                     {s.x - 6, s.y - 6},
                     {s.x + 6, s.y - 6},
                     {s.x + 9, s.y + 3},
                     {s.x + 5, s.y + 8},
                     {s.x - 5, s.y + 8}});
    part(ink, shade(bronze, s.x < 50 ? 1.05 : 0.85), 0.3);
  }
  // the helmet with a plume, nothing in it but two cold lights
  taper(cr, {{50, 6}, {58, 2}, {68, 8}, {74, 18}}, 5, 1.5);
  part(ink, plume, 0.3);
  closedCurve(cr, {{38, 24}, {38, 12}, {46, 6}, {56, 6}, {62, 12}, {62, 26}, {56, 30}, {44, 30}});
  part(ink, bronze, 0.4);
  closedCurve(cr, {{39, 17}, {52, 16}, {53, 26}, {41, 28}});
  flat(ink, {0.06, 0.1, 0.14});
  for (const Pt& e : {Pt{43, 21}, {49, 21}}) {
    glow(ink.cr, e.x, e.y, 4, ghost, 1, kGlowFalloff);
    ellipse(cr, e.x, e.y, 1.3, 0.8);
    flat(ink, {0.95, 1, 1});
  }
  taper(cr, {{36, 14}, {64, 14}}, 2.5, 2.5);
  part(ink, {0.8, 0.72, 0.45}, 0.1);
  // the great sword, point in the ground, both gauntlets on the pommel
  closedCurve(cr, {{19, 98}, {17, 92}, {17, 50}, {21, 50}, {21, 92}});
  part(ink, steel, 0.4);
  cairo_move_to(cr, 19, 52);
  cairo_line_to(cr, 19, 93);
  line(ink, 0.6, {0.4, 0.45, 0.5}, 0.7);
  taper(cr, {{10, 49}, {28, 49}}, 3, 3);
  part(ink, {0.8, 0.72, 0.45}, 0.1);
  taper(cr, {{19, 47}, {19, 36}}, 3, 3);
  part(ink, {0.3, 0.22, 0.18}, 0.1);
  cairo_arc(cr, 19, 34, 2.6, 0, 2 * kPi);
  part(ink, {0.8, 0.72, 0.45}, 0.1);
  taper(cr, {{32, 36}, {26, 44}, {20, 42}}, 7, 6);
  part(ink, shade(bronze, 1.05), 0.3);
  ellipse(cr, 19.5, 41, 3.8, 3.2);
  part(ink, shade(bronze, 0.8), 0.1);
  glow(ink.cr, 20, 70, 14, ghost, 0.3, kGlowFalloff);
}

// 心魔尊者: the demon that grows out of a cultivator's own heart: horned, three-eyed, robed in
// black and crimson, a red heart burning in his chest, rising from smoke instead of legs.
void heartDemonLord(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb black{0.16, 0.12, 0.16}, crimson{0.72, 0.1, 0.14}, skin{0.74, 0.7, 0.78}, fire{1.0, 0.3, 0.3};
  groundShadow(ink, 50, 99, 36);
  cairo_save(cr);  // drawn a little smaller about his base, so that horns and flames stay in the picture
  cairo_translate(cr, 50, 100);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -50, -100);
  glow(ink.cr, 50, 44, 52, crimson, 0.5, kGlowFalloff);
  // hair streaming up like dark flames
  closedCurve(cr, {{30, 20},
                   {24, 6},
                   {34, 10},
                   {36, 0},
                   {46, 6},
                   {54, -2},
                   {58, 8},
                   {70, 2},
                   {68, 14},
                   {78, 14},
                   {70, 26},
                   {56, 22},
                   {44, 22}});
  part(ink, {0.3, 0.06, 0.1}, 0.4);
  // smoke for legs, curling out along the ground
  for (int i = 0; i < 6; ++i) {
    const double x = 18 + i * 13, side = i < 3 ? -1 : 1;
    taper(cr, {{x, 88}, {x + side * 6, 95}, {x + side * 14, 94}, {x + side * 16, 88}}, 9, 1.5);
    flat(ink, {0.22, 0.1, 0.22}, 0.75);
  }
  glow(ink.cr, 50, 94, 30, {0.3, 0.05, 0.2}, 0.6, kGlowFalloff);
  // the robe: wide shoulders, flaring into the smoke, crimson borders
  closedCurve(cr, {{30, 34}, {50, 28}, {70, 34}, {82, 48}, {80, 70}, {88, 92}, {50, 96}, {14, 92}, {22, 70}, {18, 48}});
  part(ink, black);
  closedCurve(cr, {{44, 34}, {56, 34}, {62, 92}, {38, 92}});
  part(ink, {0.36, 0.08, 0.12}, 0.3);
  for (const double x : {44.0, 56.0}) {
    openCurve(cr, {{x, 34}, {x + (x - 50) * 0.3, 60}, {x + (x - 50) * 0.6, 92}});
    line(ink, 2, crimson);
  }
  // the burning heart, veins of light spreading from it
  for (const double a : {-2.5, -1.8, -0.6, 0.2, 1.4, 2.2}) {
    openCurve(cr, {{50, 50},
                   {50 + std::cos(a) * 7, 50 + std::sin(a) * 7 + 1},
                   {50 + std::cos(a + 0.3) * 14, 50 + std::sin(a + 0.3) * 14}});
    line(ink, 0.9, fire, 0.85);
  }
  glow(ink.cr, 50, 50, 14, fire, 0.9, kGlowFalloff);
  cairo_move_to(cr, 50, 56);
  cairo_curve_to(cr, 42, 50, 44, 43, 50, 47);
  cairo_curve_to(cr, 56, 43, 58, 50, 50, 56);
  cairo_close_path(cr);
  part(ink, {0.95, 0.2, 0.25}, 0.1);
  // a high collar, the face, horns
  for (const double s : {-1.0, 1.0}) {
    closedCurve(cr, {{50 + s * 4, 34}, {50 + s * 14, 30}, {50 + s * 18, 18}, {50 + s * 10, 26}});
    part(ink, crimson, 0.2);
    taper(cr, {{50 + s * 6, 14}, {50 + s * 14, 8}, {50 + s * 18, -2}, {50 + s * 16, -8}}, 4, 0.8);
    part(ink, {0.85, 0.78, 0.66}, 0.3);
  }
  closedCurve(cr, {{42, 18}, {50, 12}, {58, 18}, {58, 28}, {50, 34}, {42, 28}});
  part(ink, skin, 0.3);
  for (const Pt& e : {Pt{46, 22}, {54, 22}}) {
    taper(cr, {{e.x - 2.5, e.y + (e.x < 50 ? -1 : 1)}, {e.x + 2.5, e.y + (e.x < 50 ? 1 : -1)}}, 2, 1.4);
    flat(ink, {1.0, 0.2, 0.2});
    glow(ink.cr, e.x, e.y, 3.5, fire, 0.8, kGlowFalloff);
  }
  ellipse(cr, 50, 16.5, 1, 2);
  flat(ink, {1.0, 0.3, 0.3});
  openCurve(cr, {{46, 29}, {50, 30.5}, {54, 29}});
  line(ink, 0.8, {0.3, 0.05, 0.1});
  // one clawed hand raised holding dark fire, the other reaching out
  closedCurve(cr, {{66, 36}, {74, 28}, {80, 20}, {89, 19}, {90, 27}, {87, 40}, {82, 56}, {74, 50}});
  part(ink, black);
  openCurve(cr, {{80, 20}, {85, 18.5}, {89.5, 20}});
  line(ink, 2, crimson);
  glow(ink.cr, 86, 10, 12, {0.7, 0.2, 0.6}, 0.8, kGlowFalloff);
  closedCurve(cr, {{82, 12}, {86, 2}, {90, 10}, {88, 16}, {84, 16}});
  flat(ink, {0.95, 0.4, 0.8}, 0.85);
  ellipse(cr, 84, 17, 3, 2.5);
  part(ink, skin, 0.1);
  closedCurve(cr, {{32, 35}, {22, 38}, {12, 38}, {9, 45}, {14, 56}, {24, 60}, {34, 48}});
  part(ink, black);
  openCurve(cr, {{12, 38}, {10, 41}, {9.5, 45}});
  line(ink, 2, crimson);
  for (int i = 0; i < 3; ++i) {
    taper(cr, {{8, 41}, {4, 39.0 + i * 2.5}, {1, 41.0 + i * 3}}, 1.5, 0.4);
    part(ink, skin, 0);
  }
  ellipse(cr, 8, 42, 3, 2.6);
  part(ink, skin, 0.1);
  cairo_restore(cr);
}

// 九尾妖狐: the fox queen in white and crimson, her nine tails fanned behind her, fox fire about her.
void foxQueen(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb white{0.97, 0.95, 0.93}, gold{0.85, 0.66, 0.3}, fire{0.45, 0.8, 1.0};
  const Garb g{{0.8, 0.16, 0.2}, {0.97, 0.95, 0.93}, {0.85, 0.66, 0.3}, {0.85, 0.66, 0.3}, {0.93, 0.92, 0.95}, kSkin};
  groundShadow(ink, 50, 99, 34);
  glow(ink.cr, 50, 50, 50, {1.0, 0.6, 0.7}, 0.3, kGlowFalloff);
  // nine tails sweeping up behind her like white flames, tipped with pale gold
  const double lengths[9] = {56, 64, 60, 66, 58, 66, 60, 64, 56};
  for (const int i : {0, 8, 1, 7, 2, 6, 3, 5, 4}) {
    const double a = kPi * (1.0 + i / 8.0), r = lengths[i], bend = i < 4 ? 0.6 : (i > 4 ? -0.6 : 0.2);
    plume(cr, {48.0 + i, 74}, a, r, 9, bend);
    cairo_path_t* tail = cairo_copy_path(cr);
    part(ink, shade(white, 0.9 + 0.012 * (4 - std::abs(i - 4))), 0.4);
    cairo_save(cr);
    cairo_append_path(cr, tail);
    cairo_clip(cr);
    const Pt tip{48 + i + std::cos(a + bend * 0.5) * r, 74 + std::sin(a + bend * 0.5) * r};
    glow(ink.cr, tip.x, tip.y, r * 0.4, {0.98, 0.78, 0.42}, 0.9, kGlowFalloff);
    cairo_restore(cr);
    cairo_path_destroy(tail);
  }
  for (const Pt& f : {Pt{8, 40}, {90, 30}, {14, 74}}) {
    glow(ink.cr, f.x, f.y, 8, fire, 0.8, kGlowFalloff);
    ellipse(cr, f.x, f.y, 2.4, 3.2);
    flat(ink, shade(fire, 1.6));
  }
  asPerson(ink, [&] {
    // long silver hair behind
    closedCurve(cr, {{44, 12}, {34, 26}, {30, 56}, {28, 80}, {36, 86}, {42, 60}, {46, 30}});
    part(ink, g.hair, 0.3);
    backSleeve(ink, g);
    robeBody(ink, g);
    face(ink, g, 0);
    eyes(ink, {0.75, 0.15, 0.2}, 0.3);
    // red marks at the eyes
    for (const Pt& e : {Pt{49.5, 24.5}, {61.5, 24.5}}) {
      openCurve(cr, {{e.x - 0.5, e.y}, {e.x + 1.5, e.y - 1.2}});
      line(ink, 0.9, {0.85, 0.15, 0.2}, 0.9);
    }
    ellipse(cr, 53, 17, 1, 1.4);
    flat(ink, {0.85, 0.15, 0.2});
    // silver hair, fox ears, golden pins
    closedCurve(cr, {{41, 30}, {40, 15}, {47, 8}, {57, 8}, {64, 14}, {64, 22}, {58, 16}, {52, 18}, {46, 22}, {44, 32}});
    part(ink, g.hair, 0.3);
    for (const Pt& e : {Pt{44, 10}, {58, 8}}) {
      closedCurve(cr, {{e.x - 5, e.y + 2}, {e.x - 1, e.y - 12}, {e.x + 5, e.y + 1}});
      part(ink, white, 0.2);
      closedCurve(cr, {{e.x - 2.5, e.y + 1}, {e.x - 0.8, e.y - 7}, {e.x + 2.5, e.y + 0.5}});
      flat(ink, {0.95, 0.6, 0.62});
    }
    for (const double a : {-0.5, 0.1}) {
      taper(cr, {{46, 16}, {46 - std::cos(a) * 10, 16 + std::sin(a) * 10}}, 1.2, 1);
      part(ink, gold, 0);
      cairo_arc(cr, 46 - std::cos(a) * 10, 16 + std::sin(a) * 10, 1.4, 0, 2 * kPi);
      part(ink, gold, 0);
    }
    // the near hand lifts a folding fan
    sleeve(ink, g, {60, 48}, {70, 62}, {78, 54});
    cairo_save(cr);
    cairo_translate(cr, 80, 52);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 16, -2.2, -0.6);
    cairo_close_path(cr);
    part(ink, white, 0.2);
    for (int i = 0; i <= 6; ++i) {
      const double a = -2.2 + 1.6 * i / 6;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, std::cos(a) * 16, std::sin(a) * 16);
      line(ink, 0.4, gold, 0.8);
    }
    cairo_arc(cr, 0, 0, 11, -1.9, -0.9);
    line(ink, 1, {0.85, 0.15, 0.2}, 0.7);
    cairo_restore(cr);
    hand(ink, g, {80, 53}, -0.6);
  });
}

}  // namespace

std::vector<Creature> eliteKinds() {
  return {
      {"bone_demon", boneDemon, 6, 0, 94},
      {"gu_crone", guCrone, 8, 8, 90},
      {"iron_centipede", ironCentipede, 4, 4, 100},
      {"sword_tomb_guardian", swordTombGuardian, 6, 0, 100},
      {"heart_demon_lord", heartDemonLord, 0, -8, 100},
      {"fox_queen", foxQueen, 0, 2, 100},
  };
}

}  // namespace artgen::creature
