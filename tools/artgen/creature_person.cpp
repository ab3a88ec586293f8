/*
 * Builds a robed figure from parts that are traced in frame coordinates and painted at once on the
 * Ink's cairo context. Nothing is kept between calls, so the order of calls is the stacking order:
 * the people's painters call backSleeve, robeBody, face and eyes, then lay their hair, and pose
 * the sleeve after that. The torso, far arm, head and eyes have fixed positions that must agree
 * with one another, while sleeve and hand go where the caller puts them.
 */
#include "creature_person.h"

#include <cmath>

namespace artgen::creature {

void robeBody(Ink& ink, const Garb& g) {
  cairo_t* cr = ink.cr;
  const Rgb shoe{0.16, 0.13, 0.12};
  // The shoes come first so that the hem covers their tops. The toe reaches 9 units and the heel
  // 7, which points them right.
  for (const Pt& s : {Pt{42, 147}, {60, 148}}) {
    closedCurve(
        cr, {{s.x - 7, s.y + 1.5}, {s.x - 6, s.y - 3}, {s.x + 5, s.y - 3.5}, {s.x + 9, s.y + 1}, {s.x + 2, s.y + 2.5}});
    part(ink, shoe, 0.2);
  }
  // the skirt, flaring to the hem, its inner panel showing at the front
  closedCurve(cr, {{38, 76}, {62, 76}, {68, 108}, {76, 139}, {62, 145}, {44, 145}, {26, 141}, {32, 108}});
  part(ink, g.robe);
  closedCurve(cr, {{52, 78}, {60, 78}, {67, 142}, {56, 145}});
  part(ink, g.inner, 0.5);
  // The trim repeats the skirt's lower points up to a unit further in, so a change to the hem has
  // to be made in both lists.
  openCurve(cr, {{27, 140}, {44, 144.5}, {62, 144.5}, {75.5, 138.5}});
  line(ink, 2.2, g.trim, 0.95);
  for (const double x : {38.0, 46.0}) {
    openCurve(cr, {{x, 84}, {x - 3, 112}, {x - 5, 140}});
    line(ink, 0.7, kInk, 0.35);
  }
  // torso with the crossed collar over an inner robe
  closedCurve(cr, {{37, 44}, {50, 40}, {64, 43}, {67, 60}, {63, 78}, {38, 78}, {34, 60}});
  part(ink, g.robe);
  closedCurve(cr, {{48, 40}, {58, 40}, {56, 54}});
  part(ink, g.inner, 0.2);
  taper(cr, {{46, 40}, {52, 50}, {58, 62}}, 3.2, 3.2);
  part(ink, g.trim, 0.2);
  taper(cr, {{59, 40}, {57, 47}, {55, 53}}, 3, 3);
  part(ink, g.trim, 0.2);
  // the sash and its tails
  closedCurve(cr, {{36, 71}, {50, 70}, {65, 71}, {65, 79}, {50, 80}, {36, 79}});
  part(ink, g.sash, 0.4);
  taper(cr, {{59, 79}, {62, 90}, {60, 100}}, 3.5, 2.5);
  part(ink, g.sash, 0.3);
  taper(cr, {{56, 79}, {56, 88}, {53, 96}}, 3, 2.2);
  part(ink, shade(g.sash, 0.85), 0.3);
}

// Goes before robeBody: its top reaches x = 42, inside the torso's left edge, and the torso hides
// that join.
void backSleeve(Ink& ink, const Garb& g) {
  closedCurve(ink.cr, {{40, 44}, {33, 52}, {28, 74}, {25, 92}, {32, 95}, {40, 92}, {42, 68}});
  part(ink, shade(g.robe, 0.82));
  openCurve(ink.cr, {{25.5, 91}, {32, 94}, {39.5, 91}});
  line(ink, 2, g.trim, 0.9);
}

void sleeve(Ink& ink, const Garb& g, Pt shoulder, Pt elbow, Pt wrist) {
  cairo_t* cr = ink.cr;
  taper(cr, {shoulder, elbow}, 12, 11);
  part(ink, g.robe);
  // the wide sleeve widens to the cuff and sags below the forearm
  const double len = std::hypot(wrist.x - elbow.x, wrist.y - elbow.y);
  // Elbow and wrist must differ, since len divides here. With y running down, n points below a
  // forearm that runs right, so +n is the sleeve's lower side.
  const Pt d{(wrist.x - elbow.x) / len, (wrist.y - elbow.y) / len}, n{-d.y, d.x};
  // A level forearm sags 12 units and an upright one 5, as cloth hangs from its length.
  const double sag = 5 + 7 * std::abs(d.x);
  const Pt cuffTop{wrist.x - n.x * 5.5, wrist.y - n.y * 5.5}, cuffLow{wrist.x + n.x * 7.5, wrist.y + n.y * 7.5};
  closedCurve(cr, {{elbow.x - n.x * 5.5, elbow.y - n.y * 5.5},
                   cuffTop,
                   cuffLow,
                   {(elbow.x + wrist.x) / 2 + n.x * 6, (elbow.y + wrist.y) / 2 + n.y * 6 + sag},
                   {elbow.x + n.x * 5.5 - d.x * 3, elbow.y + n.y * 5.5 - d.y * 3}});
  part(ink, g.robe);
  cairo_move_to(cr, cuffTop.x, cuffTop.y);
  cairo_line_to(cr, cuffLow.x, cuffLow.y);
  line(ink, 2.2, g.trim, 0.95);
}

// Painted after the thing it holds, so that the fingers close over the grip.
void hand(Ink& ink, const Garb& g, Pt at, double angle) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  closedCurve(cr, {{-3.5, -2.5}, {1, -3.5}, {4, -2}, {4.5, 1.5}, {1.5, 3.5}, {-3, 2.5}});
  part(ink, g.skin, 0.1);
  cairo_move_to(cr, 0.5, -2.6);
  cairo_line_to(cr, 1, 2.6);
  line(ink, 0.45, kInk, 0.5);
  cairo_restore(cr);
}

void face(Ink& ink, const Garb& g, double age) {
  cairo_t* cr = ink.cr;
  cairo_rectangle(cr, 47, 32, 9, 10);
  part(ink, shade(g.skin, 0.88), 0.1);
  closedCurve(cr,
              {{42, 22}, {45, 14}, {54, 12}, {61, 16}, {63.5, 24}, {62.5, 31}, {58, 37}, {52, 39}, {46, 36}, {42, 30}});
  part(ink, g.skin, 0.2);
  ellipse(cr, 44.5, 27, 2.4, 3.4);
  part(ink, shade(g.skin, 0.92), 0.1);
  // the cheek's warmth, the nose, the mouth
  ellipse(cr, 55.5, 31.5, 3, 1.6);
  // The blush fades with age: 0.25 at 0, 0.15 at 0.4 and nothing at 1.
  flat(ink, {0.95, 0.5, 0.45}, 0.25 * (1 - age));
  openCurve(cr, {{62, 27}, {63.6, 30.5}, {61.6, 31.5}});
  line(ink, 0.6, kInk, 0.6);
  openCurve(cr, {{56, 34.8}, {58, 35.2}, {59.5, 34.6}});
  line(ink, 0.7, {0.55, 0.2, 0.18}, 0.85);
  if (age > 0.3) {
    openCurve(cr, {{49, 30}, {52, 31}, {54, 30.5}});
    line(ink, 0.4, kInk, 0.45);
    openCurve(cr, {{58.5, 32}, {60, 34}});
    line(ink, 0.4, kInk, 0.45);
  }
}

void eyes(Ink& ink, Rgb iris, double fierce, Rgb brow) {
  cairo_t* cr = ink.cr;
  for (const Pt& e : {Pt{52, 26}, {59.5, 26}}) {
    // The eye further right is narrower because the head is turned that way.
    const double rx = e.x > 55 ? 1.2 : 1.5;
    ellipse(cr, e.x, e.y, rx, 1.8);
    flat(ink, iris);
    ellipse(cr, e.x - 0.4, e.y - 0.7, 0.45, 0.5);
    flat(ink, {1, 1, 1}, 0.95);
    openCurve(cr, {{e.x - rx - 0.8, e.y - 1.0}, {e.x, e.y - 2.1}, {e.x + rx + 0.6, e.y - 1.3}});
    line(ink, 0.7);
    const double tilt = fierce * 1.4;
    // The ends at the nose drop and the outer ends rise. With fierce at 0.5 the tilt is 0.7, so
    // the left brow runs from y = 21.66 to 22.4.
    openCurve(cr, {{e.x - 2.4, e.y - 4.2 + (e.x < 55 ? -tilt : tilt) * 0.2},
                   {e.x, e.y - 4.8},
                   {e.x + 2.2, e.y - 4.3 + (e.x < 55 ? tilt : -tilt)}});
    line(ink, 1, brow);
  }
}

}  // namespace artgen::creature
