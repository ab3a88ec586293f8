#pragma once
// Things several card motifs draw: a sword, a talisman, flames, a thunderbolt, a pill, a seated
// cultivator and a demon's face.
#include <cairo.h>

#include "icon_ink.h"
#include "icon_motifs.h"

namespace artgen::piece {

// A straight double-edged sword centred on (x, y), its point towards `angle` (radians, 0 = right),
// with a glow of the card's colour round the blade (glow 0: none) and a tassel from the pommel.
void jian(Motif& m, double x, double y, double angle, double length, double glow, bool tassel = true);

// A strip of yellow talisman paper centred on (x, y), upright, its cinnabar script picked by `script`.
void talisman(Motif& m, double x, double y, double width, double height, double angle, int script);

// A flame standing on (x, baseY): red tongues round an orange body round a pale heart.
void flame(Motif& m, double x, double baseY, double height, double width);

// A forked thunderbolt from `from` to `to`, glowing in `c`.
void bolt(Motif& m, Pt from, Pt to, double width, const Rgb& c);

// A round pill with a lit side.
void pill(cairo_t* cr, double x, double y, double r, const Rgb& c);

// A cultivator sitting cross-legged, seen from the front, its base on (x, baseY).
void seatedFigure(cairo_t* cr, double x, double baseY, double height, const Rgb& fill);

// A horned demon's face centred on (x, y), `r` its half width, eyes glowing in `eyes`.
void demonFace(cairo_t* cr, double x, double y, double r, const Rgb& skin, const Rgb& eyes);

// A cloud scroll with a soft body and a crisp edge, `r` across a lobe.
void cloud(Motif& m, double x, double y, double r);

// A soft ink shadow on the ground under something, an ellipse `rx` by `ry`.
void groundShadow(Motif& m, double x, double y, double rx, double ry, double alpha = 0.35);

}  // namespace artgen::piece
