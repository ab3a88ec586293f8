// Things that should not walk: mud, bones, a lost soul, an old tree, stone, a lantern, a gu worm and
// ghost fire.
#include <algorithm>
#include <array>
#include <cmath>

#include "creature_kinds.h"
#include "paint_kit.h"

namespace artgen::creature {

namespace {

constexpr Rgb kBone{0.93, 0.9, 0.8};
// The large spirit, its arms and its side heaps are all shades of this one colour, so they read as
// the same mud.
constexpr Rgb kMud{0.5, 0.4, 0.26};

// Paints what `draw` draws as one see-through layer.
template <class Draw>
void seeThrough(Ink& ink, double alpha, Draw draw) {
  // The shapes are gathered in a group at full strength and faded once as a whole. Fading them one
  // by one would let the overlaps show through. The push needs its matching pop, so draw has to
  // return normally and leave its own saves and restores balanced.
  cairo_push_group(ink.cr);
  draw();
  cairo_pop_group_to_source(ink.cr);
  cairo_paint_with_alpha(ink.cr, alpha);
}

// A mud body: a lumpy heap, drips running down, eyes of marsh light.
void mudHeap(Ink& ink, double cx, double top, double half, Rgb mud) {
  cairo_t* cr = ink.cr;
  // The heap stands on y = 100, and its other measures are fractions of this height or of `half`,
  // which lets one function serve bodies from 11 to 36 units in half width. It needs top < 100.
  const double h = 100 - top;
  std::vector<Pt> outline;
  for (int i = 0; i <= 8; ++i) {  // a dome, slumping wider at the bottom
    // The angle runs from pi to 2 pi, where the sine is negative, so the nine points go from the
    // left over the crown to the right. The 0.22 and 0.78 of h add up to the full height, and bump
    // moves a point in or out by at most 3.5 percent. For top = 22 the crown lands near y = 24.
    const double a = kPi * (1 + i / 8.0), bump = 1 + 0.035 * std::sin(i * 2.7);
    outline.push_back({cx + std::cos(a) * half * bump, 100 - h * 0.22 + std::sin(a) * h * 0.78 * bump});
  }
  // The foot is 1.18 times as wide as the dome and is added from right to left, which carries on
  // round the outline without crossing it. A half width of 36 about x = 50 gives a foot from about
  // 7.5 to 92.5.
  outline.push_back({cx + half * 1.18, 99.5});
  outline.push_back({cx, 100.5});
  outline.push_back({cx - half * 1.18, 99.5});
  closedCurve(cr, outline);
  part(ink, mud);
  for (int i = 0; i < 4; ++i) {
    // The starts alternate between 0.35 and 0.45 of the height so that the drips don't line up.
    // The lowest one ends at 0.75, still on the heap.
    const double x = cx - half * 0.6 + i * half * 0.42, y = top + h * (0.35 + 0.1 * (i % 2));
    taper(cr, {{x, y}, {x + 0.5, y + h * 0.18}, {x, y + h * 0.3}}, half * 0.1, half * 0.05);
    flat(ink, shade(mud, 0.65), 0.55);
  }
  // a wet shine, and bubbles
  openCurve(cr,
            {{cx - half * 0.75, top + h * 0.4}, {cx - half * 0.55, top + h * 0.16}, {cx - half * 0.2, top + h * 0.05}});
  line(ink, half * 0.09, {1, 0.96, 0.85}, 0.4);
  // These ranges keep the bubble centres inside the dome, which is about 0.67 of `half` wide to
  // either side at the highest of them. The loop takes fifteen numbers from ink.rng, so changing
  // the count or the order of the heaps changes what later draws receive.
  for (int i = 0; i < 5; ++i) {
    const double x = cx + ink.rng.range(-0.6, 0.6) * half, y = top + h * ink.rng.range(0.2, 0.7);
    const double r = half * ink.rng.range(0.04, 0.08);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    flat(ink, shade(mud, 1.35), 0.6);
  }
}

// Big and heavy, already budding two small heaps at its sides: it splits when struck.
void mudSpirit(Ink& ink) {
  cairo_t* cr = ink.cr;
  groundShadow(ink, 50, 99, 44);
  // The right bud is painted before the main body and the left one after it, so one peeps out from
  // behind and the other sits in front. Their feet overlap the body's, which makes them look
  // joined to it.
  mudHeap(ink, 84, 78, 11, shade(kMud, 0.9));
  mudHeap(ink, 50, 22, 36, kMud);
  mudHeap(ink, 16, 74, 12, shade(kMud, 1.05));
  // a crack where it will part
  openCurve(cr, {{50, 30}, {46, 44}, {53, 58}, {47, 74}, {52, 90}});
  line(ink, 1.6, shade(kMud, 0.4), 0.8);
  // arms of mud, sagging
  closedCurve(cr, {{30, 50}, {18, 55}, {7, 64}, {3, 73}, {9, 76}, {14, 70}, {22, 65}, {32, 61}});
  part(ink, kMud);
  // This arm is the left one mirrored about x = 50, point for point, and darker because it is on
  // the far side. Reshape both together.
  closedCurve(cr, {{70, 50}, {82, 55}, {93, 64}, {97, 73}, {91, 76}, {86, 70}, {78, 65}, {68, 61}});
  part(ink, shade(kMud, 0.85));
  for (const Pt& d : {Pt{5, 76}, {95, 76}}) {
    taper(cr, {{d.x, d.y - 1}, {d.x, d.y + 5}}, 2.4, 1);
    flat(ink, shade(kMud, 0.8));
  }
  const Rgb marsh{0.8, 0.95, 0.35};
  // The eyes centre on x = 45, left of the body's middle at 50, and the right one is smaller;
  // together they turn the face to the left.
  eye(ink, 36, 42, 4.2, marsh);
  eye(ink, 54, 40, 3.8, marsh);
  closedCurve(cr, {{32, 56}, {44, 52}, {58, 55}, {54, 64}, {40, 66}});
  flat(ink, {0.16, 0.1, 0.06}, 0.95);
  // These runs share the mouth's colour and start inside it, so its lower lip seems to melt
  // downwards.
  for (const Pt& d : {Pt{38, 64}, {50, 63}}) {
    taper(cr, {{d.x, d.y}, {d.x, d.y + 5}}, 2.4, 0.8);
    flat(ink, {0.16, 0.1, 0.06}, 0.9);
  }
}

// A small round clod with a sprout on its head, split from a mud spirit.
void mudSprite(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb mud = shade({0.64, 0.5, 0.3}, 1.05), leaf{0.45, 0.7, 0.3};
  groundShadow(ink, 50, 99, 26);
  // The stem starts at y = 56, below the top of the clod that is painted later. The clod hides
  // that end and the sprout seems to grow out of it.
  openCurve(cr, {{50, 56}, {49, 48}, {52, 42}});
  line(ink, 1.6, {0.3, 0.42, 0.2});
  for (const double side : {-1.0, 1.0}) {
    // `side` mirrors one leaf about x = 51, near the tip of the stem.
    closedCurve(cr, {{51, 44}, {51 + side * 6, 38}, {51 + side * 13, 40}, {51 + side * 6, 46}});
    part(ink, leaf, 0.3);
  }
  mudHeap(ink, 50, 52, 24, mud);
  taper(cr, {{30, 80}, {24, 84}, {22, 90}}, 6, 4);
  part(ink, mud, 0.3);
  taper(cr, {{70, 80}, {76, 84}, {78, 90}}, 6, 4);
  part(ink, shade(mud, 0.85), 0.3);
  // Eyes, mouth and cheeks are all centred on x = 48.5, so shifting one of them means shifting the
  // rest.
  eye(ink, 41, 70, 4.2, {0.95, 0.85, 0.4});
  eye(ink, 56, 70, 4.2, {0.95, 0.85, 0.4});
  openCurve(cr, {{44, 80}, {48.5, 83}, {53, 80}});
  line(ink, 1.2);
  for (const double x : {34.0, 63.0}) {
    ellipse(cr, x, 78, 3, 1.6);
    flat(ink, {0.9, 0.45, 0.35}, 0.45);
  }
}

// The shaft thins to 0.8 of w towards b, and the knobs are painted after it to cover its ends.
// Limbs are chained by passing the same joint to two calls, as the knee at (60, 82) is, so a joint
// has to be moved in both.
void bone(Ink& ink, Pt a, Pt b, double w) {
  taper(ink.cr, {a, {(a.x + b.x) / 2, (a.y + b.y) / 2}, b}, w, w * 0.8);
  part(ink, kBone, 0.3);
  for (const Pt& end : {a, b}) {
    ellipse(ink.cr, end.x, end.y, w * 0.75, w * 0.75);
    part(ink, kBone, 0.2);
  }
}

// Bones held together by old orders: a rusted helmet, a notched sword, a cracked shield.
void skeletonSoldier(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb rust{0.55, 0.36, 0.24}, wood{0.5, 0.34, 0.2}, ghost{0.45, 0.95, 0.85};
  groundShadow(ink, 52, 99, 26);
  // the shield on the far arm, behind
  cairo_arc(cr, 70, 50, 17, 0, 2 * kPi);
  part(ink, wood);
  cairo_arc(cr, 70, 50, 5, 0, 2 * kPi);
  part(ink, rust, 0.2);
  openCurve(cr, {{62, 36}, {66, 46}, {63, 56}});
  line(ink, 1.2, kInk, 0.8);
  // legs
  bone(ink, {56, 66}, {60, 82}, 4);
  bone(ink, {60, 82}, {62, 96}, 3.5);
  bone(ink, {46, 66}, {42, 82}, 4);
  bone(ink, {42, 82}, {40, 96}, 3.5);
  for (const double x : {37.0, 59.0}) {
    // The ankle is at x + 3, so the foot reaches 6 units to the left of it and 4 to the right, and
    // points left.
    closedCurve(cr, {{x - 3, 99.5}, {x - 2, 95.5}, {x + 6, 96}, {x + 7, 99.5}});
    part(ink, kBone, 0.2);
  }
  // a tattered loin cloth, the spine and the ribs
  closedCurve(cr, {{42, 60}, {60, 60}, {62, 72}, {56, 70}, {52, 76}, {48, 70}, {42, 74}});
  part(ink, {0.42, 0.38, 0.44});
  taper(cr, {{51, 36}, {52, 48}, {51, 62}}, 3.5, 3);
  part(ink, kBone, 0.2);
  for (int i = 0; i < 4; ++i) {
    // The half width shrinks from 11 to 6.2 over the four ribs, which narrows the chest towards
    // the waist.
    const double y = 38 + i * 5, hw = 11 - i * 1.6;
    openCurve(cr, {{51 - hw, y + 2}, {51 - hw * 0.5, y - 1}, {51 + hw * 0.5, y - 1}, {51 + hw, y + 2}});
    // An ink stroke of 4 under a bone stroke of 2.6 leaves 0.7 of dark edge on either side. That
    // works only while both curves have the same points.
    line(ink, 4, kInk, 0.9);
    openCurve(cr, {{51 - hw, y + 2}, {51 - hw * 0.5, y - 1}, {51 + hw * 0.5, y - 1}, {51 + hw, y + 2}});
    line(ink, 2.6, kBone, 1);
  }
  // the far arm reaching to the shield
  bone(ink, {60, 36}, {66, 46}, 3.2);
  // skull in a rusted helmet
  closedCurve(cr, {{38, 22}, {44, 14}, {56, 14}, {60, 24}, {56, 33}, {44, 34}, {38, 30}});
  part(ink, kBone, 0.5);
  for (const Pt& e : {Pt{43, 24}, {51, 24}}) {
    ellipse(cr, e.x, e.y, 3, 3.3);
    flat(ink, kInk, 0.95);
    // The light goes over the dark socket; in the other order the nearly solid ink would bury it.
    glow(ink.cr, e.x, e.y, 3.5, ghost, 0.9, kGlowFalloff);
  }
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 41 + i * 3, 30, 2.2, 3.5);
    part(ink, kBone, 0);
  }
  // The helmet follows the skull so that its bowl hides the crown and its brim crosses the brow
  // above the eyes.
  closedCurve(cr, {{36, 18}, {40, 8}, {50, 4}, {60, 8}, {64, 18}, {58, 17}, {50, 15}, {42, 17}});
  part(ink, rust);
  taper(cr, {{34, 19}, {50, 16}, {66, 19}}, 2.5, 2.5);
  part(ink, shade(rust, 0.8), 0.2);
  taper(cr, {{50, 4}, {52, -2}, {58, -4}}, 2, 0.8);
  flat(ink, {0.65, 0.2, 0.16});
  // the near arm and its notched sword
  bone(ink, {44, 36}, {38, 48}, 3.4);
  bone(ink, {38, 48}, {28, 52}, 3);
  closedCurve(cr, {{27, 48}, {10, 34}, {4, 30}, {8, 36}, {24, 54}});
  part(ink, {0.62, 0.6, 0.56}, 0.6);
  // The notches are rust-coloured discs laid on the blade's upper edge, not holes, so they have to
  // follow the blade if it moves.
  for (const Pt& n : {Pt{14, 38}, {19, 42}}) {
    cairo_arc(cr, n.x, n.y, 1.3, 0, 2 * kPi);
    flat(ink, {0.52, 0.4, 0.3});
  }
  taper(cr, {{22, 54}, {30, 46}}, 2.5, 2.5);
  part(ink, rust, 0.2);
  // The knuckles come last, over the hilt and guard, so the sword looks gripped.
  ellipse(cr, 27, 52, 3, 2.6);
  part(ink, kBone, 0.2);
}

// A lost soul: pale and see-through, hair streaming, sleeves trailing, no feet.
void wanderingSoul(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb pale{0.78, 0.88, 0.95}, hair{0.1, 0.12, 0.18};
  groundShadow(ink, 52, 99, 18);
  // The shadow and this halo stay outside the see-through layer and keep their own strength
  // instead of being dimmed to 0.78 with the body.
  glow(ink.cr, 50, 48, 46, {0.6, 0.8, 1.0}, 0.35, kGlowFalloff);
  seeThrough(ink, 0.78, [&] {
    // the trailing tail instead of legs
    closedCurve(cr,
                {{36, 40}, {58, 36}, {66, 56}, {68, 74}, {78, 84}, {92, 82}, {86, 92}, {70, 94}, {54, 84}, {42, 66}});
    // Inside the layer the order still matters: tail and streaming hair lie behind the robe, the
    // sleeves cross the robe, and the head with its fringe covers the roots of the hair.
    part(ink, pale, 0.4);
    // hair streaming back
    closedCurve(cr,
                {{30, 14}, {42, 8}, {54, 12}, {66, 22}, {84, 30}, {94, 42}, {80, 40}, {70, 44}, {60, 38}, {50, 30}});
    part(ink, hair, 0.3);
    // robe with the arms reaching forward
    closedCurve(cr, {{36, 30}, {50, 28}, {58, 38}, {58, 54}, {50, 66}, {40, 58}, {34, 44}});
    part(ink, shade(pale, 1.1), 0.3);
    closedCurve(cr, {{40, 36}, {28, 42}, {14, 46}, {8, 52}, {16, 56}, {24, 52}, {36, 50}, {46, 46}});
    part(ink, pale, 0.3);
    ellipse(cr, 33, 22, 9, 10.5);
    part(ink, {0.9, 0.94, 0.96}, 0.2);
    closedCurve(cr, {{26, 14}, {36, 9}, {44, 14}, {44, 26}, {40, 22}, {32, 18}});
    part(ink, hair, 0.2);
    for (const Pt& e : {Pt{28, 23}, {35, 23}}) {
      ellipse(cr, e.x, e.y, 2, 2.6);
      flat(ink, {0.08, 0.1, 0.16});
    }
    ellipse(cr, 31, 29, 1.6, 2.4);
    flat(ink, {0.08, 0.1, 0.16}, 0.9);
  });
  for (const Pt& w : {Pt{20, 70}, {80, 28}, {12, 34}}) glow(ink.cr, w.x, w.y, 3.5, {0.7, 0.9, 1.0}, 0.8, kGlowFalloff);
}

// An old tree that walked: a face in the bark, branch arms in leaf, roots for feet.
void treeDemon(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb bark{0.44, 0.33, 0.24}, leaf{0.3, 0.5, 0.28}, glowGreen{0.7, 1.0, 0.4};
  groundShadow(ink, 50, 99, 40);
  // crown of leaves behind
  for (const auto& c : {std::array<double, 3>{30, 18, 16}, {52, 10, 18}, {74, 18, 16}, {86, 34, 12}, {16, 34, 12}}) {
    // An entry is a centre and a radius, flattened to 0.8 in height. This darker foliage comes
    // before the trunk so that it stays behind.
    ellipse(cr, c[0], c[1], c[2], c[2] * 0.8);
    part(ink, shade(leaf, 0.85), 0.6);
  }
  // roots and trunk
  for (const auto& r :
       {std::array<double, 4>{42, 86, 22, 99}, {58, 86, 80, 99}, {48, 90, 40, 100}, {54, 90, 62, 100}}) {
    // An entry is a start and an end. The middle point lies 8 below the start, so the root from
    // (42, 86) to (22, 99) passes (32, 94), lower than a straight line would, and drops before it
    // spreads. The trunk is painted next and hides the thick ends.
    taper(cr, {{r[0], r[1]}, {(r[0] + r[2]) / 2, r[1] + 8}, {r[2], r[3]}}, 8, 2);
    part(ink, shade(bark, 0.85), 0.3);
  }
  closedCurve(cr, {{36, 30}, {50, 24}, {64, 30}, {66, 60}, {62, 90}, {50, 94}, {38, 90}, {34, 60}});
  part(ink, bark);
  for (int i = 0; i < 5; ++i) {
    const double x = 39 + i * 5.5;
    // Odd lines bow 2 units to the right and even ones to the left. They are drawn before the face
    // so that its hollows interrupt the grain.
    openCurve(cr, {{x, 34}, {x + (i % 2 ? 2 : -2), 56}, {x, 88}});
    line(ink, 0.8, shade(bark, 0.5), 0.6);
  }
  // branch arms with leaf clusters
  taper(cr, {{38, 46}, {26, 46}, {14, 38}, {8, 30}}, 8, 3);
  part(ink, bark);
  taper(cr, {{20, 44}, {12, 50}, {6, 52}}, 3, 1.2);
  part(ink, bark, 0.2);
  taper(cr, {{62, 46}, {76, 50}, {86, 44}, {92, 36}}, 8, 3);
  part(ink, shade(bark, 0.9));
  // The first three clusters sit on the tips of the arms and the twig, so they must move with
  // those; the last two hide the flat top of the trunk.
  for (const auto& c : {std::array<double, 3>{8, 28, 8}, {6, 50, 5}, {92, 34, 8}, {40, 16, 14}, {62, 14, 13}}) {
    ellipse(cr, c[0], c[1], c[2], c[2] * 0.75);
    part(ink, leaf, 0.5);
  }
  // the face: hollows with green light, a gaping knot of a mouth
  for (const Pt& e : {Pt{43, 44}, {56, 44}}) {
    ellipse(cr, e.x, e.y, 4, 3);
    flat(ink, {0.12, 0.08, 0.05});
    glow(ink.cr, e.x, e.y, 4, glowGreen, 0.95, kGlowFalloff);
  }
  taper(cr, {{38, 38}, {44, 40}, {48, 39}}, 2.2, 1.4);
  flat(ink, shade(bark, 0.45));
  taper(cr, {{52, 39}, {56, 40}, {62, 38}}, 1.4, 2.2);
  flat(ink, shade(bark, 0.45));
  closedCurve(cr, {{42, 58}, {50, 55}, {58, 58}, {56, 66}, {50, 70}, {44, 66}});
  flat(ink, {0.12, 0.08, 0.05});
}

// A temple guard of stacked stone, woken by a talisman on its brow; runes glow in the cracks.
void stonePuppet(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb stone{0.6, 0.6, 0.58}, moss{0.42, 0.55, 0.3}, rune{0.4, 0.9, 1.0};
  groundShadow(ink, 50, 99, 40);
  const auto block = [&](double x, double y, double w, double h, Rgb c) {
    // Uneven corner heights and sides that swell by half a unit keep the box from looking
    // machine-cut. Neighbouring blocks can therefore touch or overlap slightly without leaving a
    // gap.
    closedCurve(cr, {{x, y + 2},
                     {x + w * 0.5, y - 0.5},
                     {x + w, y + 1.5},
                     {x + w + 0.5, y + h * 0.5},
                     {x + w, y + h - 1},
                     {x + w * 0.5, y + h + 0.5},
                     {x, y + h - 1.5},
                     {x - 0.5, y + h * 0.5}});
    part(ink, c, 1.3);
  };
  // far arm, legs, body, head
  block(70, 34, 14, 20, shade(stone, 0.75));
  block(72, 54, 16, 16, shade(stone, 0.7));
  block(56, 76, 16, 23, shade(stone, 0.85));
  block(28, 76, 17, 23, stone);
  // The body is painted over the legs and the far arm and overlaps each by 2 units: the legs start
  // at y = 76 and it ends at 78.
  block(28, 32, 44, 46, stone);
  closedCurve(cr, {{30, 34}, {44, 33}, {50, 38}, {40, 42}, {30, 40}});
  part(ink, moss, 0.5);
  openCurve(cr, {{38, 50}, {46, 56}, {44, 64}, {54, 70}});
  // The crack is stroked twice along the same points: wide and faint for the halo, then thin and
  // bright for the rune light itself.
  line(ink, 2.6, rune, 0.35);
  openCurve(cr, {{38, 50}, {46, 56}, {44, 64}, {54, 70}});
  line(ink, 1, shade(rune, 1.4), 0.95);
  cairo_arc(cr, 56, 50, 5, 0, 2 * kPi);
  line(ink, 1.2, rune, 0.9);
  block(36, 12, 24, 20, shade(stone, 1.05));
  taper(cr, {{38, 21}, {48, 21}}, 3, 3);
  flat(ink, kInk);
  glow(ink.cr, 42, 21, 6, rune, 0.95, kGlowFalloff);
  // the talisman on its brow
  cairo_save(cr);
  // The origin moves to the middle of the slip's top edge, so the tilt swings it from where it
  // hangs and the strokes can use plain local coordinates. The restore afterwards keeps the arm
  // from being tilted too.
  cairo_translate(cr, 50, 8);
  cairo_rotate(cr, 0.12);
  cairo_rectangle(cr, -3.5, 0, 7, 20);
  part(ink, {0.95, 0.82, 0.4}, 0.2);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -2, 3 + i * 4);
    cairo_line_to(cr, 2, 4.5 + i * 4);
    line(ink, 0.9, {0.8, 0.12, 0.1});
  }
  cairo_restore(cr);
  // the near arm: a heavy fist
  block(18, 36, 14, 18, stone);
  // The near arm comes last and overlaps the body's left side, which brings it to the front.
  block(10, 54, 20, 18, shade(stone, 0.95));
  for (int i = 0; i < 3; ++i) {
    openCurve(cr, {{12, 58.0 + i * 4.5}, {20, 59.0 + i * 4.5}});
    line(ink, 0.8, kInk, 0.7);
  }
}

// A red paper lantern with one eye and a lolling tongue, lit from within.
void lanternSpook(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb paper{0.86, 0.26, 0.18}, lacquer{0.18, 0.13, 0.12}, flame{1.0, 0.75, 0.3};
  groundShadow(ink, 50, 99, 20);
  openCurve(cr, {{50, 4}, {50, 12}});
  line(ink, 1.2);
  cairo_arc(cr, 50, 4, 3, 0, 2 * kPi);
  line(ink, 1.1);
  // This wide glow lies behind the paper and lights the air around it; the smaller one after the
  // paper makes the shell itself seem lit from inside.
  glow(ink.cr, 50, 46, 40, flame, 0.45, kGlowFalloff);
  ellipse(cr, 50, 46, 26, 30);
  part(ink, paper, 0.6);
  glow(ink.cr, 50, 50, 20, flame, 0.6, kGlowFalloff);
  for (const double k : {-0.66, -0.33, 0.0, 0.33, 0.66}) {
    // The offset from the middle grows from 14k at the ends to 26k at the waist, where 26 is the
    // lantern's own radius. For k = 0.66 that is about 9 and 17, so the ribs follow the bulge.
    openCurve(cr, {{50 + k * 14, 17}, {50 + k * 26, 46}, {50 + k * 14, 75}});
    line(ink, 0.8, shade(paper, 0.5), 0.7);
  }
  for (const double y : {14.0, 74.0}) {
    // The caps cover the paper's two tips and the ends of the ribs at y = 17 and 75, so they have
    // to come after both.
    cairo_rectangle(cr, 38, y, 24, 5);
    part(ink, lacquer, 0.2);
  }
  // tassel
  taper(cr, {{50, 79}, {50, 86}}, 2, 2);
  flat(ink, {0.9, 0.7, 0.2});
  for (int i = -2; i <= 2; ++i) {
    openCurve(cr, {{50, 85}, {50 + i * 0.8, 90}, {50 + i * 1.4, 94}});
    line(ink, 0.9, {0.9, 0.7, 0.2});
  }
  // one big eye, a grin and a tongue
  ellipse(cr, 44, 38, 10, 8.5);
  source(cr, {1, 0.95, 0.82});
  // The path is kept after the fill so that the next call can stroke the same oval as its rim.
  cairo_fill_preserve(cr);
  line(ink, 1.4);
  // The pupil is 3 units left of the eye's centre, which turns the gaze that way.
  ellipse(cr, 41, 38.5, 4.5, 5);
  flat(ink, kInk);
  ellipse(cr, 39.5, 36.5, 1.4, 1.4);
  flat(ink, {1, 1, 1});
  closedCurve(cr, {{30, 52}, {44, 58}, {60, 54}, {54, 63}, {40, 64}});
  flat(ink, {0.2, 0.05, 0.05});
  // The tongue hangs to y = 82, past the lower cap, so it is painted after the cap as well as the
  // mouth.
  taper(cr, {{44, 60}, {42, 70}, {46, 78}, {42, 82}}, 7, 4);
  part(ink, {0.92, 0.45, 0.5}, 0.2);
  fang(ink, 36, 54.5, 3, 2.4);
  fang(ink, 52, 57, 3, 2.4);
}

// A fat gu worm, bred in a jar on poison: purple rings, green spots, pincers raised.
void guWorm(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb skin{0.55, 0.32, 0.6}, spot{0.55, 0.95, 0.35};
  groundShadow(ink, 52, 99, 34);
  // Segments run from tail to head, so each new ring overlaps the one behind it. This list and
  // `size` are read by the same index and must both have the nine entries the loop expects.
  const Pt segs[] = {{84, 92}, {76, 90}, {67, 89}, {58, 88}, {49, 86}, {41, 82}, {35, 75}, {31, 67}, {29, 59}};
  const double size[] = {6, 7.5, 9, 10, 10.5, 10.5, 10, 9.5, 9};
  for (int i = 0; i < 9; ++i) {
    // Segments 1 to 4 get a leg; the tail tip and the raised front have none. Segment 1 puts its
    // leg from (74, 94.5) to (72.5, 99.5), and its body, painted next, hides the upper end.
    if (i > 0 && i < 5) {
      taper(cr, {{segs[i].x - 2, segs[i].y + size[i] * 0.6}, {segs[i].x - 3.5, 99.5}}, 2.4, 1.4);
      flat(ink, shade(skin, 0.5));
    }
    ellipse(cr, segs[i].x, segs[i].y, size[i] * 0.75, size[i] * 0.8, -0.3);
    part(ink, i % 2 ? skin : shade(skin, 0.9), 0.5);
    ellipse(cr, segs[i].x - 1, segs[i].y - size[i] * 0.35, size[i] * 0.22, size[i] * 0.18);
    flat(ink, spot, 0.85);
  }
  // head with pincers
  ellipse(cr, 27, 52, 8, 7);
  part(ink, shade(skin, 0.75));
  for (const double s : {-1.0, 1.0}) {
    // The sign of s opens the pair: the bends lie at y = 51 and 59, and both tips then curve back
    // upwards.
    taper(cr, {{22, 54 + s * 2}, {15, 55 + s * 4}, {14, 51 + s * 2}}, 2.4, 0.8);
    part(ink, {0.3, 0.2, 0.18}, 0.1);
  }
  eye(ink, 25, 49, 1.8, {1.0, 0.4, 0.3});
  eye(ink, 30, 48.5, 1.6, {1.0, 0.4, 0.3});
  for (const Pt& d : {Pt{12, 62}, {18, 70}}) {
    closedCurve(cr, {{d.x, d.y - 3}, {d.x + 1.6, d.y + 0.5}, {d.x, d.y + 2}, {d.x - 1.6, d.y + 0.5}});
    flat(ink, spot, 0.9);
  }
}

// A will-o'-the-wisp: a cold flame with a face, sparks drifting off it.
void ghostFire(Ink& ink) {
  cairo_t* cr = ink.cr;
  const Rgb outer{0.3, 0.75, 0.9}, inner{0.75, 1.0, 0.95};
  groundShadow(ink, 50, 99, 16);
  glow(ink.cr, 50, 58, 42, outer, 0.55, kGlowFalloff);
  // High and low points alternate along the top to make three tongues, with peaks at y = 30, 18
  // and 12 and dips at 38 and 32 between them.
  closedCurve(cr, {{50, 86},
                   {30, 76},
                   {26, 58},
                   {34, 42},
                   {36, 30},
                   {44, 38},
                   {46, 18},
                   {56, 32},
                   {62, 12},
                   {66, 36},
                   {74, 48},
                   {74, 66},
                   {66, 80}});
  flat(ink, outer, 0.85);
  // The pale core keeps inside the outer flame on all sides, leaving a blue rim, and gives the
  // dark face a bright ground.
  closedCurve(cr, {{50, 80}, {38, 72}, {36, 58}, {44, 46}, {50, 36}, {56, 48}, {64, 56}, {62, 72}});
  flat(ink, inner, 0.95);
  for (const Pt& e : {Pt{44, 60}, {56, 60}}) {
    ellipse(cr, e.x, e.y, 2.6, 3.4);
    flat(ink, {0.1, 0.2, 0.3}, 0.9);
  }
  ellipse(cr, 50, 70, 2.6, 2);
  flat(ink, {0.1, 0.2, 0.3}, 0.85);
  // The sparks sit clear of the flame's outline, where its colour can't swallow them.
  for (const Pt& s : {Pt{22, 40}, {80, 34}, {30, 22}, {76, 20}, {84, 58}}) {
    glow(ink.cr, s.x, s.y, 3, inner, 0.9, kGlowFalloff);
  }
}

}  // namespace

// The numbers are the left, top and right of the crop; no bottom is given because the feet stand
// on the square's lower edge. They are written by hand, so a painter that changes its reach needs
// its row changed too. The skeleton's top is -4 because its plume rises above the square to y =
// -4.
std::vector<Creature> spiritKinds() {
  return {
      {"mud_spirit", mudSpirit, 2, 20, 98},
      {"mud_sprite", mudSprite, 18, 36, 82},
      {"skeleton_soldier", skeletonSoldier, 2, -4, 90},
      {"wandering_soul", wanderingSoul, 4, 4, 96},
      {"tree_demon", treeDemon, 0, 0, 100},
      {"stone_puppet", stonePuppet, 6, 6, 92},
      {"lantern_spook", lanternSpook, 20, 0, 80},
      {"gu_worm", guWorm, 8, 40, 94},
      {"ghost_fire", ghostFire, 8, 8, 92},
  };
}

}  // namespace artgen::creature
