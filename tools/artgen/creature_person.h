#pragma once
// Parts of a robed person standing three-quarters to the right in a 100 x 150 unit frame, feet at
// y = 150: the roles, the sect elder and the demons that take a human shape are put together from them.
#include "creature_brush.h"

namespace artgen::creature {

struct Garb {
  Rgb robe, inner, sash, trim;
  Rgb hair, skin;
};

inline constexpr Rgb kSkin{0.96, 0.84, 0.72};

void robeBody(Ink& ink, const Garb& g);                                 // shoes, skirt, torso, collar, sash
void backSleeve(Ink& ink, const Garb& g);                               // the far arm, hanging
void sleeve(Ink& ink, const Garb& g, Pt shoulder, Pt elbow, Pt wrist);  // the near arm, posed
void hand(Ink& ink, const Garb& g, Pt at, double angle);                // a loose fist round `at`
void face(Ink& ink, const Garb& g, double age);                         // head without hair; age 0..1
void eyes(Ink& ink, Rgb iris, double fierce, Rgb brow = kInk);          // fierce 0..1 tilts the brows

}  // namespace artgen::creature
