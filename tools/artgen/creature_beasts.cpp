// Animals grown into demons: fox, rat, viper, mountain goblin, bat, wolf, toad, spider and boar.
#include <array>
#include <cmath>

#include "creature_kinds.h"
#include "paint_kit.h"

namespace artgen::creature {

namespace {

constexpr Rgb kBone{0.95, 0.92, 0.84};
constexpr Rgb kFoxFire{0.45, 0.92, 0.88};

// A flame of spirit fire: an outer tongue and a hot core.
void spiritFlame(Ink& ink, double x, double y, double s, Rgb c) {
  cairo_t* cr = ink.cr;
  glow(ink.cr, x, y, s * 2.2, c, 0.45, kGlowFalloff);
  closedCurve(cr, {{x, y - s * 1.6},
                   {x + s * 0.5, y - s * 0.5},
                   {x + s * 0.7, y + s * 0.3},
                   {x, y + s * 0.8},
                   {x - s * 0.7, y + s * 0.3},
                   {x - s * 0.35, y - s * 0.4}});
  flat(ink, c, 0.85);
  ellipse(cr, x, y + s * 0.2, s * 0.35, s * 0.45);
  flat(ink, shade(c, 1.7), 0.95);
}

void foxDemon(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb coat{0.88, 0.46, 0.17}, far = shade(coat, 0.72), sock{0.2, 0.14, 0.12};
  groundShadow(ink, 52, 99, 32);
  spiritFlame(ink, 12, 26, 5, kFoxFire);
  // far legs
  taper(cr, {{62, 76}, {64, 88}, {63, 98}}, 8, 5);
  part(ink, far);
  taper(cr, {{38, 76}, {37, 88}, {36, 98}}, 7, 4.5);
  part(ink, far);
  // two tails, the mark of a fox that has begun to cultivate; the far one darker
  taper(cr, {{68, 78}, {80, 87}, {90, 85}, {95, 77}}, 9, 6);
  part(ink, shade(coat, 0.75));
  ellipse(cr, 95.5, 75.5, 3.5, 4.2, 0.4);
  part(ink, shade(kBone, 0.85), 0.2);
  // the near tail, curled up behind with a pale tip
  closedCurve(
      cr,
      {{68, 74}, {82, 73}, {93, 62}, {97, 44}, {93, 27}, {84, 18}, {77, 22}, {82, 34}, {83, 50}, {76, 62}, {66, 66}});
  part(ink, coat);
  cairo_save(cr);
  closedCurve(
      cr,
      {{68, 74}, {82, 73}, {93, 62}, {97, 44}, {93, 27}, {84, 18}, {77, 22}, {82, 34}, {83, 50}, {76, 62}, {66, 66}});
  cairo_clip(cr);
  closedCurve(cr, {{74, 28}, {84, 14}, {100, 22}, {99, 36}, {86, 34}});
  part(ink, kBone, 0.5);
  cairo_restore(cr);
  // body
  closedCurve(cr, {{30, 62}, {42, 55}, {60, 56}, {73, 61}, {77, 71}, {71, 81}, {56, 83}, {40, 82}, {30, 75}});
  part(ink, coat);
  // near legs with dark socks
  taper(cr, {{33, 72}, {31, 86}, {30, 98}}, 8.5, 5.5);
  part(ink, coat);
  taper(cr, {{31, 90}, {30, 98}}, 5.8, 5.5);
  part(ink, sock, 0.3);
  closedCurve(cr, {{64, 66}, {76, 70}, {76, 82}, {72, 90}, {73, 98}, {67, 98}, {66, 88}, {62, 78}});
  part(ink, coat);
  taper(cr, {{70, 91}, {70, 98}}, 5.5, 6);
  part(ink, sock, 0.3);
  // white ruff on the chest
  closedCurve(cr, {{22, 56}, {33, 54}, {39, 64}, {35, 77}, {27, 72}});
  part(ink, kBone, 0.5);
  // ears behind the head
  closedCurve(cr, {{36, 40}, {42, 20}, {48, 40}});
  part(ink, coat);
  closedCurve(cr, {{40, 37}, {42, 27}, {45, 37}});
  flat(ink, sock, 0.8);
  // head: a narrow snout pointing left
  closedCurve(cr, {{12, 49}, {18, 44}, {28, 37}, {38, 35}, {45, 42}, {44, 53}, {36, 59}, {24, 58}, {16, 54}});
  part(ink, coat);
  closedCurve(cr, {{13, 51}, {22, 50}, {32, 53}, {36, 58}, {24, 59}, {16, 55}});
  part(ink, kBone, 0.3);
  closedCurve(cr, {{25, 38}, {30, 19}, {37, 37}});
  part(ink, coat);
  closedCurve(cr, {{28, 35}, {30, 26}, {33, 35}});
  flat(ink, sock, 0.8);
  ellipse(cr, 12.5, 49.5, 2.3, 1.8);
  flat(ink, kInk);
  eye(ink, 27, 45, 2.8, {0.98, 0.78, 0.18}, 0.8);
  // a sly smile and whiskers
  openCurve(cr, {{15, 54}, {21, 55}, {27, 53}});
  line(ink, 0.9);
  for (int i = 0; i < 3; ++i) {
    openCurve(cr, {{18, 52.0 + i}, {10, 50.0 + i * 2.5}, {3, 50.0 + i * 4}});
    line(ink, 0.5, kInk, 0.7);
  }
}

// Upright, a stolen sack over its shoulder and a stolen spirit stone in its paw, a robber's mask.
void thiefRat(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb pelt{0.55, 0.5, 0.47}, pink{0.88, 0.62, 0.6}, cloth{0.64, 0.53, 0.36}, scarf{0.62, 0.16, 0.14};
  groundShadow(ink, 50, 99, 28);
  taper(cr, {{60, 90}, {78, 95}, {92, 86}, {92, 68}, {84, 60}}, 5, 1.2);
  part(ink, pink, 0.3);
  // the sack, slung behind
  closedCurve(cr, {{54, 38}, {66, 34}, {80, 40}, {88, 56}, {86, 72}, {72, 78}, {58, 72}, {54, 56}});
  part(ink, cloth);
  closedCurve(cr, {{70, 50}, {78, 50}, {79, 58}, {71, 59}});
  part(ink, shade(cloth, 0.75), 0.3);
  glow(ink.cr, 60, 36, 8, {0.5, 0.95, 0.7}, 0.7, kGlowFalloff);
  // feet and body
  ellipse(cr, 38, 96.5, 9, 3.2);
  part(ink, pink, 0.2);
  ellipse(cr, 56, 96.5, 9, 3.2);
  part(ink, pink, 0.2);
  closedCurve(cr, {{36, 48}, {48, 42}, {60, 50}, {64, 70}, {60, 88}, {48, 95}, {36, 91}, {31, 72}});
  part(ink, pelt);
  closedCurve(cr, {{37, 62}, {45, 58}, {51, 70}, {49, 86}, {40, 89}, {35, 76}});
  part(ink, shade(pelt, 1.35), 0.3);
  fur(ink, {{36, 48}, {31, 72}, {36, 91}}, 3, 8, 1, shade(pelt, 0.6));
  // the far paw holds the sack's neck
  taper(cr, {{54, 50}, {58, 42}, {58, 36}}, 6, 4);
  part(ink, pelt);
  // a robber's scarf
  closedCurve(cr, {{30, 44}, {44, 42}, {52, 46}, {46, 52}, {32, 51}});
  part(ink, scarf);
  taper(cr, {{48, 47}, {58, 54}, {66, 52}}, 4, 1.5);
  part(ink, scarf, 0.3);
  // head: big ears, a pointed snout, buck teeth
  ellipse(cr, 48, 22, 8, 9);
  part(ink, pelt);
  ellipse(cr, 38, 20, 9, 10);
  part(ink, pelt);
  ellipse(cr, 38, 20.5, 5.5, 6.5);
  part(ink, pink, 0.2);
  closedCurve(cr, {{12, 39}, {20, 32}, {32, 26}, {44, 28}, {48, 37}, {42, 46}, {28, 46}, {17, 43}});
  part(ink, pelt);
  fang(ink, 15.5, 42.5, 4.5, 2.2);
  fang(ink, 17.8, 42.8, 4.2, 2.2);
  ellipse(cr, 12, 38.5, 2.2, 2);
  flat(ink, {0.35, 0.2, 0.22});
  taper(cr, {{19, 33}, {30, 31.5}, {44, 33}}, 5.5, 7.5);
  flat(ink, {0.1, 0.08, 0.09}, 0.92);
  taper(cr, {{44, 33}, {52, 36}, {58, 34}}, 3, 1);
  flat(ink, {0.1, 0.08, 0.09}, 0.92);
  eye(ink, 30, 32.5, 2.4, {1.0, 0.32, 0.22});
  for (int i = 0; i < 3; ++i) {
    openCurve(cr, {{17, 40.0 + i * 0.8}, {9, 38.0 + i * 3}, {2, 38.0 + i * 5}});
    line(ink, 0.45, kInk, 0.7);
  }
  // the near paw, clutching a stolen spirit stone
  taper(cr, {{44, 56}, {34, 62}, {26, 62}}, 7, 5);
  part(ink, pelt);
  glow(ink.cr, 21, 60, 9, {0.5, 0.95, 0.7}, 0.8, kGlowFalloff);
  closedCurve(cr, {{17, 59}, {21, 54}, {25, 59}, {21, 65}});
  part(ink, {0.45, 0.9, 0.68}, 0.2);
  ellipse(cr, 25.5, 62, 3.2, 2.6);
  part(ink, pink, 0.2);
}

// A coiled green viper rearing to strike, among bamboo leaves.
void bambooViper(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb scale{0.42, 0.72, 0.27}, belly{0.92, 0.86, 0.46}, leaf{0.36, 0.58, 0.3};
  groundShadow(ink, 56, 98, 36);
  for (const auto& l : {std::array<double, 4>{78, 98, -1.0, 16}, {86, 97, -0.5, 13}, {20, 98, -2.2, 12}}) {
    cairo_save(cr);
    cairo_translate(cr, l[0], l[1]);
    cairo_rotate(cr, l[2]);
    closedCurve(cr, {{0, 0}, {l[3] * 0.5, -l[3] * 0.12}, {l[3], 0}, {l[3] * 0.5, l[3] * 0.1}});
    cairo_restore(cr);
    part(ink, leaf, 0.3);
  }
  // the coils: each ring's back half, then its front half, the upper ring sitting on the lower
  const auto ring = [&](double cx, double cy, double rx, double ry, double w, bool front, Rgb c) {
    std::vector<Pt> arc;
    for (int i = 0; i <= 12; ++i) {
      const double a = (front ? 0 : kPi) + kPi * i / 12.0;
      arc.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    taper(cr, arc, w, w);
    part(ink, c);
    cairo_new_path(cr);
    for (std::size_t i = 2; front && i + 2 < arc.size(); i += 3) {
      ellipse(cr, arc[i].x, arc[i].y - w * 0.1, 2.4, 1.3);
      flat(ink, shade(c, 0.5), 0.7);
    }
  };
  taper(cr, {{84, 90}, {92, 93}, {97, 88}}, 8, 1.5);
  part(ink, scale);
  ring(60, 88, 27, 6, 11, false, shade(scale, 0.8));
  ring(60, 88, 27, 6, 11, true, scale);
  ring(58, 80, 20, 5, 10, false, shade(scale, 0.85));
  ring(58, 80, 20, 5, 10, true, shade(scale, 1.05));
  // the neck rises in an S out of the upper ring to the head
  taper(cr, {{48, 84}, {38, 78}, {31, 68}, {38, 56}, {44, 46}, {38, 36}, {28, 31}}, 10, 9);
  part(ink, scale);
  taper(cr, {{42, 81}, {33, 74}, {29, 68}, {34, 57}, {39, 48}, {34, 39}}, 4, 3.5);
  flat(ink, belly, 0.9);
  // a row of dark bands down the back
  for (const Pt& p : {Pt{34, 72}, {40, 56}, {42, 44}}) {
    ellipse(cr, p.x, p.y, 2.2, 1.2, 0.6);
    flat(ink, shade(scale, 0.45), 0.75);
  }
  // head: a wedge with a pale lip line, a red eye and a forked tongue
  taper(cr, {{12, 36}, {8, 40}, {3, 39}}, 0.9, 0.9);
  taper(cr, {{12, 36}, {7, 37}, {3, 34}}, 0.9, 0.9);
  taper(cr, {{22, 34}, {12, 36}}, 1.2, 1.0);
  flat(ink, {0.85, 0.15, 0.15});
  closedCurve(cr, {{16, 33}, {22, 26}, {32, 24}, {40, 29}, {38, 36}, {28, 38}, {19, 37}});
  part(ink, scale);
  openCurve(cr, {{17, 35}, {26, 35.5}, {36, 34}});
  line(ink, 0.8, belly, 0.9);
  eye(ink, 26.5, 29, 2.4, {0.95, 0.25, 0.15}, 0.7);
  ellipse(cr, 18.5, 31, 0.8, 0.6);
  flat(ink, kInk);
}

// 山魈: hunched and shaggy, the red and blue face of the mountains, a club of root wood.
void mountainGoblin(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb hair{0.42, 0.3, 0.22}, skin{0.55, 0.42, 0.35}, red{0.85, 0.2, 0.16}, blue{0.32, 0.5, 0.82};
  groundShadow(ink, 52, 99, 32);
  // far arm and legs
  taper(cr, {{64, 46}, {74, 66}, {74, 86}}, 11, 7);
  part(ink, shade(hair, 0.75));
  taper(cr, {{58, 80}, {64, 90}, {64, 98}}, 12, 9);
  part(ink, shade(hair, 0.75));
  closedCurve(cr, {{58, 98}, {70, 96}, {72, 100}, {56, 100}});
  part(ink, shade(skin, 0.8), 0.2);
  // shaggy body, hunched forward
  closedCurve(cr, {{30, 40}, {44, 28}, {62, 30}, {74, 44}, {74, 66}, {66, 82}, {48, 86}, {34, 78}, {30, 60}});
  part(ink, hair);
  fur(ink, {{30, 60}, {34, 78}, {48, 86}, {66, 82}}, 5, 14, -1, shade(hair, 0.55));
  fur(ink, {{44, 28}, {62, 30}, {74, 44}, {74, 66}}, 5, 10, -1, shade(hair, 0.55));
  taper(cr, {{42, 80}, {40, 90}, {40, 98}}, 13, 10);
  part(ink, hair);
  closedCurve(cr, {{30, 98}, {44, 95}, {48, 100}, {28, 100}});
  part(ink, skin, 0.2);
  // the club, held before it
  taper(cr, {{22, 97}, {18, 70}, {10, 50}}, 5, 11);
  part(ink, {0.5, 0.36, 0.22});
  for (const Pt& k : {Pt{14, 60}, {11, 52}, {17, 72}}) {
    ellipse(cr, k.x, k.y, 1.6, 1.2);
    flat(ink, kInk, 0.6);
  }
  // head: a mane round a bare face, a long red muzzle between blue ridges
  closedCurve(cr, {{16, 28}, {22, 12}, {38, 4}, {56, 10}, {62, 28}, {56, 44}, {38, 50}, {22, 44}});
  part(ink, shade(hair, 0.85));
  fur(ink, {{22, 44}, {16, 28}, {22, 12}, {38, 4}, {56, 10}, {62, 28}, {56, 44}}, 5, 18, -1, shade(hair, 0.5));
  closedCurve(cr, {{18, 24}, {30, 16}, {46, 18}, {50, 30}, {46, 42}, {32, 48}, {20, 42}});
  part(ink, {0.78, 0.66, 0.52}, 0.4);
  for (const double dx : {-8.0, 7.0}) {
    closedCurve(cr, {{31 + dx, 26}, {35 + dx, 28}, {36 + dx * 0.8, 40}, {32 + dx * 0.8, 41}, {30 + dx, 32}});
    part(ink, blue, 0.3);
  }
  closedCurve(cr, {{30, 24}, {35, 24}, {37, 36}, {35, 44}, {28, 44}, {27, 34}});
  part(ink, red, 0.3);
  closedCurve(cr, {{20, 22}, {32, 18}, {46, 21}, {46, 24}, {32, 22}, {20, 26}});
  flat(ink, shade(hair, 0.5));
  eye(ink, 26, 25, 2.3, {1.0, 0.78, 0.2});
  eye(ink, 40, 25, 2.3, {1.0, 0.78, 0.2});
  ellipse(cr, 31.5, 42.5, 1, 0.8);
  flat(ink, kInk);
  ellipse(cr, 34.5, 42.5, 1, 0.8);
  flat(ink, kInk);
  openCurve(cr, {{24, 46}, {32, 48.5}, {42, 45.5}});
  line(ink, 1.2);
  fang(ink, 26, 46.5, 4, 2);
  fang(ink, 40, 46, 4, 2);
  // the near arm gripping the club
  taper(cr, {{40, 44}, {32, 56}, {22, 66}}, 12, 8);
  part(ink, hair);
  ellipse(cr, 19, 66, 5, 4.5);
  part(ink, skin, 0.2);
}

// Hanging in the air on wide membranes, ears high, fangs bared.
void batSpirit(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb body{0.38, 0.3, 0.42}, wing{0.5, 0.36, 0.52};
  groundShadow(ink, 50, 98, 24);
  const auto wingShape = [&](double side) {
    const auto X = [&](double x) { return 50 + side * x; };
    cairo_move_to(cr, X(6), 46);
    cairo_curve_to(cr, X(16), 30, X(30), 22, X(44), 18);
    cairo_curve_to(cr, X(46), 30, X(48), 40, X(48), 52);
    cairo_curve_to(cr, X(42), 48, X(38), 50, X(36), 58);
    cairo_curve_to(cr, X(30), 52, X(25), 54, X(23), 62);
    cairo_curve_to(cr, X(18), 57, X(12), 60, X(8), 66);
    cairo_close_path(cr);
  };
  for (double side : {1.0, -1.0}) {
    wingShape(side);
    part(ink, side > 0 ? shade(wing, 0.8) : wing, 0.6);
    for (const Pt& f : {Pt{36, 58}, {23, 62}, {48, 52}}) {
      cairo_move_to(cr, 50 + side * 8, 46);
      cairo_line_to(cr, 50 + side * 42, 20);
      cairo_line_to(cr, 50 + side * f.x, f.y);
      line(ink, 0.9, shade(wing, 0.45), 0.7);
    }
  }
  // body, head and ears
  ellipse(cr, 50, 56, 10, 14);
  part(ink, body);
  fur(ink, {{42, 48}, {40, 58}, {44, 68}}, 3, 6, 1, shade(body, 0.6));
  for (double side : {-1.0, 1.0}) {
    closedCurve(cr, {{50 + side * 3, 36}, {50 + side * 10, 20}, {50 + side * 11, 36}});
    part(ink, body);
    closedCurve(cr, {{50 + side * 5.5, 34}, {50 + side * 9.5, 25}, {50 + side * 9.5, 34}});
    flat(ink, {0.85, 0.55, 0.6}, 0.8);
  }
  ellipse(cr, 50, 40, 10, 8.5);
  part(ink, body);
  eye(ink, 45.5, 39, 2.2, {1.0, 0.22, 0.2});
  eye(ink, 54.5, 39, 2.2, {1.0, 0.22, 0.2});
  closedCurve(cr, {{48, 43}, {52, 43}, {50, 45}});
  flat(ink, kInk);
  fang(ink, 47.5, 45, 3.2, 1.6);
  fang(ink, 52.5, 45, 3.2, 1.6);
  // feet tucked up
  for (double side : {-1.0, 1.0}) {
    taper(cr, {{50 + side * 4, 68}, {50 + side * 5, 74}}, 2.5, 1.5);
    part(ink, body, 0.2);
  }
}

// Risen on its hind legs: a grey wolf in a torn mantle with a necklace of fangs.
void wolfDemon(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb coat{0.55, 0.58, 0.62}, pale{0.84, 0.84, 0.82}, cloth{0.56, 0.16, 0.14};
  groundShadow(ink, 52, 99, 28);
  // the tail and the mantle behind
  plume(cr, {60, 70}, 0.45, 40, 7, 0.5);
  part(ink, coat);
  closedCurve(cr, {{48, 28}, {64, 30}, {72, 50}, {76, 76}, {70, 82}, {66, 74}, {60, 80}, {54, 70}});
  part(ink, cloth);
  // far leg and arm
  taper(cr, {{58, 66}, {64, 80}, {60, 88}, {64, 98}}, 12, 6);
  part(ink, shade(coat, 0.75));
  taper(cr, {{56, 36}, {60, 50}, {52, 62}}, 9, 6);
  part(ink, shade(coat, 0.75));
  // body: a deep chest, a lean waist
  closedCurve(cr, {{36, 30}, {52, 26}, {62, 36}, {60, 54}, {56, 70}, {44, 74}, {38, 62}, {34, 46}});
  part(ink, coat);
  closedCurve(cr, {{36, 34}, {46, 34}, {48, 50}, {44, 64}, {38, 56}});
  part(ink, pale, 0.4);
  fur(ink, {{36, 34}, {34, 46}, {38, 62}}, 3.5, 7, 1, shade(coat, 0.6));
  // near leg: a thigh, a backward hock, a paw
  closedCurve(cr, {{40, 64}, {54, 64}, {56, 78}, {50, 86}, {44, 80}});
  part(ink, coat);
  taper(cr, {{50, 84}, {44, 91}, {46, 97}}, 7, 5);
  part(ink, coat);
  closedCurve(cr, {{38, 99}, {42, 95}, {50, 95}, {52, 99.5}});
  part(ink, shade(coat, 0.8), 0.2);
  // ragged sash
  closedCurve(cr, {{38, 60}, {56, 58}, {57, 64}, {40, 66}});
  part(ink, cloth, 0.3);
  taper(cr, {{54, 63}, {58, 72}, {56, 80}}, 5, 2);
  part(ink, cloth, 0.3);
  // a shaggy ruff about the neck, then the head: ears up, a broad snarling muzzle
  closedCurve(cr, {{34, 14}, {48, 8}, {60, 16}, {64, 30}, {60, 42}, {48, 46}, {36, 42}, {32, 30}});
  part(ink, shade(coat, 0.7));
  fur(ink, {{36, 42}, {48, 46}, {60, 42}, {64, 30}, {60, 16}}, 5, 12, -1, shade(coat, 0.45));
  closedCurve(cr, {{42, 12}, {49, 3}, {53, 16}});
  part(ink, shade(coat, 0.85));
  closedCurve(cr, {{32, 12}, {37, 2}, {44, 14}});
  part(ink, coat);
  closedCurve(cr, {{35, 10}, {37.5, 6}, {41, 12}});
  flat(ink, {0.35, 0.28, 0.3}, 0.8);
  closedCurve(cr, {{9, 24}, {16, 18}, {26, 13}, {40, 11}, {50, 17}, {51, 27}, {44, 34}, {32, 35}, {20, 31}, {11, 29}});
  part(ink, coat);
  fur(ink, {{44, 34}, {51, 27}, {50, 17}}, 3.5, 6, -1, shade(coat, 0.6));
  closedCurve(cr, {{12, 30}, {22, 32}, {34, 35}, {28, 39}, {16, 36}});
  part(ink, pale, 0.3);
  closedCurve(cr, {{11, 29}, {22, 31.5}, {32, 34}, {22, 33.5}, {13, 31.5}});
  flat(ink, {0.35, 0.06, 0.08});
  fang(ink, 14, 28.8, 3.6, 1.8);
  fang(ink, 20, 29.8, 4, 2);
  fang(ink, 17, 35, -3, 1.6);
  ellipse(cr, 9.5, 23.5, 2.6, 2.1);
  flat(ink, kInk);
  eye(ink, 29, 20, 2.5, {1.0, 0.8, 0.15}, 0.8);
  openCurve(cr, {{24, 16}, {29, 17.5}, {35, 16}});
  line(ink, 1.3);
  // an old scar across the brow
  openCurve(cr, {{32, 12}, {30, 19}, {27, 25}});
  line(ink, 0.9, {0.75, 0.35, 0.35}, 0.9);
  // a necklace of fangs
  openCurve(cr, {{36, 34}, {44, 38}, {52, 36}});
  line(ink, 0.7, {0.35, 0.25, 0.2});
  for (const Pt& f : {Pt{39, 35.5}, {44, 37.5}, {49, 36.8}}) fang(ink, f.x, f.y, 3.5, 1.6, -0.5);
  // near arm reaching forward with claws out
  taper(cr, {{42, 34}, {34, 46}, {26, 52}}, 10, 7);
  part(ink, coat);
  ellipse(cr, 23, 53, 4.5, 4);
  part(ink, coat, 0.2);
  for (int i = 0; i < 3; ++i) fang(ink, 19.5 + i * 2.2, 55.5 + i * 0.6, 3.2, 1.3, -1);
}

// A fat warty toad with a lucky coin in its mouth, eyes of gold.
void toadSpirit(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb skin{0.5, 0.58, 0.3}, belly{0.92, 0.72, 0.4}, gold{0.95, 0.76, 0.3};
  groundShadow(ink, 52, 99, 38);
  // hind leg folded at the side
  closedCurve(cr, {{58, 70}, {78, 62}, {90, 76}, {88, 92}, {72, 98}, {60, 92}});
  part(ink, shade(skin, 0.9));
  closedCurve(cr, {{70, 96}, {84, 92}, {96, 97}, {92, 100}, {70, 100}});
  part(ink, skin, 0.3);
  // body: wide and low
  closedCurve(cr, {{14, 74}, {20, 56}, {36, 44}, {58, 44}, {76, 54}, {82, 72}, {74, 90}, {50, 96}, {26, 94}, {14, 86}});
  part(ink, skin);
  closedCurve(cr, {{16, 78}, {26, 72}, {44, 76}, {54, 88}, {44, 95}, {24, 93}});
  part(ink, belly, 0.4);
  for (const Pt& w : {Pt{44, 52}, {56, 50}, {66, 58}, {72, 68}, {60, 64}, {48, 62}, {70, 80}, {62, 74}, {36, 54}}) {
    ellipse(cr, w.x, w.y, 2.6, 2);
    part(ink, shade(skin, 0.7), 0.1);
    ellipse(cr, w.x - 0.6, w.y - 0.6, 0.9, 0.7);
    flat(ink, shade(skin, 1.4), 0.7);
  }
  // bulging eyes on top
  for (const Pt& e : {Pt{26, 48}, {42, 44}}) {
    ellipse(cr, e.x, e.y, 7, 6);
    part(ink, skin, 0.2);
    eye(ink, e.x - 0.5, e.y - 1, 4, gold, 0.5);
  }
  // wide mouth holding a coin with a square hole
  openCurve(cr, {{12, 66}, {22, 70}, {38, 68}, {48, 62}});
  line(ink, 1.3);
  cairo_arc(cr, 14, 69, 7, 0, 2 * kPi);
  part(ink, gold, 0.3);
  cairo_rectangle(cr, 12, 67, 4, 4);
  flat(ink, kInk, 0.85);
  // front legs
  taper(cr, {{26, 82}, {22, 92}, {20, 98}}, 7, 5);
  part(ink, skin);
  closedCurve(cr, {{12, 99.5}, {16, 95}, {26, 96}, {28, 99.5}});
  part(ink, skin, 0.2);
  taper(cr, {{46, 84}, {44, 93}, {44, 98}}, 7, 5);
  part(ink, skin);
  closedCurve(cr, {{37, 99.5}, {40, 95}, {50, 96}, {52, 99.5}});
  part(ink, skin, 0.2);
}

// Eight jointed legs under a swollen red abdomen marked with black.
void redSpider(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb shell{0.78, 0.16, 0.12}, leg{0.4, 0.1, 0.1};
  groundShadow(ink, 52, 98, 40);
  // legs: hip, knee high, foot on the ground; far ones first and darker
  const double legs[][6] = {{44, 70, 20, 48, 4, 98},  {48, 70, 34, 44, 20, 98}, {56, 70, 64, 44, 78, 98},
                            {60, 70, 80, 50, 96, 98}, {44, 72, 14, 56, 10, 97}, {50, 72, 30, 52, 30, 99},
                            {56, 72, 70, 52, 70, 99}, {60, 72, 86, 58, 90, 97}};
  for (int i = 0; i < 8; ++i) {
    const auto& l = legs[i];
    const Rgb c = i < 4 ? shade(leg, 0.7) : leg;
    taper(cr, {{l[0], l[1]}, {l[2], l[3]}}, 6, 4.5);
    part(ink, c, 0.2);
    taper(cr, {{l[2], l[3]}, {(l[2] + l[4]) / 2 + (l[4] < 50 ? -2 : 2), (l[3] + l[5]) / 2}, {l[4], l[5]}}, 4.5, 1.6);
    part(ink, c, 0.2);
    ellipse(cr, l[2], l[3], 2.8, 2.8);
    part(ink, shade(c, 1.2), 0.1);
  }
  // abdomen with its mark, then the head with its eyes and fangs
  ellipse(cr, 66, 62, 20, 16, -0.25);
  part(ink, shell);
  closedCurve(cr, {{60, 54}, {68, 52}, {66, 60}, {74, 66}, {64, 68}, {62, 62}});
  flat(ink, {0.12, 0.05, 0.05}, 0.85);
  for (const Pt& s : {Pt{74, 54}, {78, 60}, {56, 66}}) {
    ellipse(cr, s.x, s.y, 1.6, 1.3);
    flat(ink, {0.98, 0.8, 0.5}, 0.85);
  }
  ellipse(cr, 40, 68, 12, 10);
  part(ink, shade(shell, 0.85));
  for (const Pt& e : {Pt{33, 63}, {38, 61}, {31, 67}, {36, 65.5}}) {
    ellipse(cr, e.x, e.y, 1.7, 1.7);
    flat(ink, kInk);
    glow(ink.cr, e.x, e.y, 3.2, {1.0, 0.5, 0.3}, 0.5, kGlowFalloff);
    ellipse(cr, e.x - 0.5, e.y - 0.5, 0.5, 0.5);
    flat(ink, {1, 1, 1}, 0.9);
  }
  fang(ink, 30, 72, 6, 2.6, 1.5);
  fang(ink, 35, 74, 5.5, 2.4, 1.2);
}

// A heavy black boar with curved tusks, a bristling ridge and a red brand.
void boarDemon(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb hide{0.36, 0.28, 0.24}, bristle{0.18, 0.13, 0.12}, tusk{0.96, 0.92, 0.8};
  groundShadow(ink, 52, 99, 42);
  taper(cr, {{68, 80}, {72, 90}, {72, 98}}, 9, 7);
  part(ink, shade(hide, 0.7));
  taper(cr, {{34, 80}, {32, 90}, {32, 98}}, 9, 7);
  part(ink, shade(hide, 0.7));
  // body: high shoulders, a sloping back
  closedCurve(cr, {{22, 50}, {38, 36}, {58, 38}, {78, 46}, {90, 60}, {86, 78}, {70, 86}, {44, 86}, {26, 78}});
  part(ink, hide);
  for (int i = 0; i < 11; ++i) {
    const double t = i / 10.0, x = 30 + t * 52, y = 40 - std::sin(t * kPi) * 3 + t * 8;
    closedCurve(cr, {{x - 3, y + 2}, {x + 1, y - 9 + (i % 2) * 3}, {x + 3, y + 2}});
    flat(ink, bristle, 0.95);
  }
  taper(cr, {{88, 60}, {94, 56}, {96, 62}}, 2, 1);
  flat(ink, bristle);
  // a red brand on the flank
  openCurve(cr, {{56, 56}, {62, 50}, {68, 58}, {62, 66}});
  line(ink, 2, {0.85, 0.2, 0.15}, 0.85);
  // near legs with hooves
  taper(cr, {{76, 74}, {80, 88}, {78, 98}}, 12, 8);
  part(ink, hide);
  taper(cr, {{40, 74}, {40, 88}, {40, 98}}, 12, 8);
  part(ink, hide);
  for (double x : {40.0, 78.0}) {
    closedCurve(cr, {{x - 4.5, 99.5}, {x - 4, 95}, {x + 4, 95}, {x + 4.5, 99.5}});
    part(ink, bristle, 0.1);
  }
  // head low and forward: a broad snout, small ears, tusks curling up
  closedCurve(cr, {{26, 44}, {34, 40}, {40, 52}, {36, 66}, {24, 72}, {10, 72}, {6, 64}, {12, 54}});
  part(ink, hide);
  closedCurve(cr, {{28, 42}, {34, 32}, {38, 46}});
  part(ink, hide, 0.2);
  ellipse(cr, 7, 66, 4, 5.5, -0.2);
  part(ink, {0.6, 0.44, 0.42}, 0.2);
  for (double dy : {-1.8, 1.8}) {
    ellipse(cr, 5.8, 66 + dy, 0.9, 1.3);
    flat(ink, kInk);
  }
  for (const Pt& t : {Pt{14, 70}, {20, 71}}) {
    openCurve(cr, {{t.x, t.y}, {t.x - 5, t.y - 4}, {t.x - 6, t.y - 11}});
    line(ink, 3.2, kInk);
    openCurve(cr, {{t.x, t.y}, {t.x - 5, t.y - 4}, {t.x - 6, t.y - 11}});
    line(ink, 2.1, tusk, 1);
  }
  eye(ink, 24, 52, 2.2, {1.0, 0.25, 0.15});
  openCurve(cr, {{19, 48}, {24, 49}, {29, 47}});
  line(ink, 1.2);
}

}  // namespace

std::vector<Creature> beastKinds() {
  return {
      {"fox_demon", foxDemon, 0, 10, 100},       {"thief_rat", thiefRat, 0, 10, 96},
      {"bamboo_viper", bambooViper, 0, 20, 100}, {"mountain_goblin", mountainGoblin, 6, 8, 80},
      {"bat_spirit", batSpirit, 4, 16, 96},      {"wolf_demon", wolfDemon, 8, 0, 96},
      {"toad_spirit", toadSpirit, 8, 36, 98},    {"red_spider", redSpider, 2, 40, 98},
      {"boar_demon", boarDemon, 2, 30, 98},
  };
}

}  // namespace artgen::creature
