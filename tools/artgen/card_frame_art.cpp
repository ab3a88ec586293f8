// The card face's body, its frame per card kind and its gilding per quality. They are stacked in
// the template: body, kind frame, picture, quality, texts. The kind shows in the colour of the
// frame and, for those who cannot tell the colours apart, in the plaque's shape, its sign and the
// frame's corners; the quality in the gem's shape and the amount of gilding.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "card_face_geometry.h"
#include "icon_ink.h"
#include "recipes.h"

namespace artgen::cardface {

void faceOutline(cairo_t* cr, double inset) {
  roundedRect(cr, inset, inset, kWidth - 2 * inset, kHeight - 2 * inset, kCorner - inset * 0.5);
}

namespace {

enum class Kind { Attack, Skill, Ability, State, Curse };

struct KindLook {
  Rgb colour;  // the frame
  Rgb dark;    // the name banner and the plaque
};

KindLook lookOf(Kind kind) {
  switch (kind) {
    case Kind::Attack:
      return {kCinnabar, mix(kCinnabar, kInk, 0.35)};
    case Kind::Skill:
      return {kJade, mix(kJade, kInk, 0.35)};
    case Kind::Ability:
      return {kGold, mix(kGold, kInk, 0.55)};
    case Kind::State:
      return {kSlate, mix(kSlate, kInk, 0.35)};
    case Kind::Curse:
      return {kViolet, mix(kViolet, kInk, 0.45)};
  }
  return {kSlate, kInk};
}

Kind kindOf(const Params& p) {
  static const std::map<std::string, Kind> names = {{"attack", Kind::Attack},
                                                     {"skill", Kind::Skill},
                                                     {"ability", Kind::Ability},
                                                     {"state", Kind::State},
                                                     {"curse", Kind::Curse}};
  const auto found = names.find(p.text("kind"));
  if (found == names.end()) throw std::runtime_error("asset '" + p.asset + "': unknown card kind '" + p.text("kind") + "'");
  return found->second;
}

void rounded(cairo_t* cr, const Box& b, double r) { roundedRect(cr, b.x, b.y, b.w, b.h, r); }

// Rice paper with faint clouds: what shows between the frame's parts.
void body(cairo_t* cr, int w, int h) {
  faceOutline(cr, 2);
  verticalGradient(cr, h, 0.95, 0.92, 0.85, 0.88, 0.83, 0.72);
  cairo_fill(cr);
  ink::Rng rng(0x5eed);
  cairo_save(cr);
  faceOutline(cr, 2);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i) {
    ink::cloudPath(cr, rng.range(20, w - 20), rng.range(20, h - 20), rng.range(10, 18));
    cairo_set_source_rgba(cr, 0.55, 0.48, 0.36, 0.08);
    cairo_fill(cr);
  }
  ink::paperGrain(cr, w, h, rng, 0.8);
  cairo_restore(cr);
}

// The plaque's outline round (0, 0): pointed for attacks, a pill for skills, an octagon for
// abilities, a plain bar for states, a bar with a torn edge for curses.
void plaquePath(cairo_t* cr, Kind kind) {
  const double hw = 46, hh = 14;
  switch (kind) {
    case Kind::Attack:
      cairo_move_to(cr, -hw - 12, 0);
      cairo_line_to(cr, -hw, -hh);
      cairo_line_to(cr, hw, -hh);
      cairo_line_to(cr, hw + 12, 0);
      cairo_line_to(cr, hw, hh);
      cairo_line_to(cr, -hw, hh);
      cairo_close_path(cr);
      return;
    case Kind::Skill:
      roundedRect(cr, -hw - 6, -hh, 2 * hw + 12, 2 * hh, hh);
      return;
    case Kind::Ability: {
      const double c = 8;
      cairo_move_to(cr, -hw - 4, -hh + c);
      cairo_line_to(cr, -hw - 4 + c, -hh);
      cairo_line_to(cr, hw + 4 - c, -hh);
      cairo_line_to(cr, hw + 4, -hh + c);
      cairo_line_to(cr, hw + 4, hh - c);
      cairo_line_to(cr, hw + 4 - c, hh);
      cairo_line_to(cr, -hw - 4 + c, hh);
      cairo_line_to(cr, -hw - 4, hh - c);
      cairo_close_path(cr);
      return;
    }
    case Kind::State:
      cairo_rectangle(cr, -hw, -hh, 2 * hw, 2 * hh);
      return;
    case Kind::Curse:
      cairo_move_to(cr, -hw, -hh);
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -hw + i * hw / 4, i % 2 ? -hh + 5 : -hh);
      cairo_line_to(cr, hw, hh);
      for (int i = 8; i >= 0; --i) cairo_line_to(cr, -hw + i * hw / 4, i % 2 ? hh - 5 : hh);
      cairo_close_path(cr);
      return;
  }
}

// The kind's sign on its plaque, in paper colour: a sword, a cloud scroll, a sun, a knot, an eye.
void kindSign(cairo_t* cr, Kind kind) {
  source(cr, kPaper);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (kind) {
    case Kind::Attack:
      cairo_move_to(cr, -16, 6);
      cairo_line_to(cr, 14, -6);
      cairo_stroke(cr);
      cairo_move_to(cr, -12, -3);
      cairo_line_to(cr, -8, 7);
      cairo_stroke(cr);
      return;
    case Kind::Skill:
      cairo_arc(cr, -5, 1, 6, kPi, 2.2 * kPi);
      cairo_stroke(cr);
      cairo_arc(cr, 6, 1, 6, 1.2 * kPi, 2 * kPi);
      cairo_stroke(cr);
      cairo_move_to(cr, -14, 6);
      cairo_line_to(cr, 14, 6);
      cairo_stroke(cr);
      return;
    case Kind::Ability:
      cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
      cairo_fill(cr);
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, std::cos(a) * 8, std::sin(a) * 8);
        cairo_line_to(cr, std::cos(a) * 11, std::sin(a) * 11);
      }
      cairo_stroke(cr);
      return;
    case Kind::State:
      cairo_save(cr);
      cairo_rotate(cr, kPi / 4);
      cairo_rectangle(cr, -6, -6, 12, 12);
      cairo_restore(cr);
      cairo_stroke(cr);
      return;
    case Kind::Curse:
      cairo_move_to(cr, -14, 0);
      cairo_curve_to(cr, -6, -9, 6, -9, 14, 0);
      cairo_curve_to(cr, 6, 9, -6, 9, -14, 0);
      cairo_stroke(cr);
      cairo_arc(cr, 0, 0, 3.5, 0, 2 * kPi);
      cairo_fill(cr);
      return;
  }
}

// One corner's ornament, drawn at the top-left corner (the caller mirrors it).
void cornerMark(cairo_t* cr, Kind kind, const KindLook& look) {
  source(cr, look.dark);
  switch (kind) {
    case Kind::Attack:  // a bracket
      cairo_move_to(cr, 7, 40);
      cairo_line_to(cr, 7, 7);
      cairo_line_to(cr, 40, 7);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      return;
    case Kind::Ability:  // a knot
      cairo_arc(cr, 10, 10, 7, 0, 2 * kPi);
      cairo_fill_preserve(cr);
      source(cr, kGold);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      return;
    case Kind::Curse:  // a thorn
      cairo_move_to(cr, 4, 4);
      cairo_line_to(cr, 30, 10);
      cairo_line_to(cr, 12, 12);
      cairo_line_to(cr, 10, 30);
      cairo_close_path(cr);
      cairo_fill(cr);
      return;
    case Kind::Skill:
    case Kind::State:  // a stud
      cairo_rectangle(cr, 6, 6, 8, 8);
      cairo_fill(cr);
      return;
  }
}

void kindFrame(cairo_t* cr, int w, int h, const Params& p) {
  const Kind kind = kindOf(p);
  const KindLook look = lookOf(kind);
  // the coloured band round the face, between the ink edge and a thin gold line
  faceOutline(cr, 1.5);
  faceOutline(cr, 11);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  verticalGradient(cr, h, look.colour.r, look.colour.g, look.colour.b, look.dark.r, look.dark.g, look.dark.b);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  faceOutline(cr, 1.5);
  source(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  faceOutline(cr, 11);
  source(cr, kGold, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; ++corner) {
    cairo_save(cr);
    cairo_translate(cr, corner % 2 ? w : 0, corner / 2 ? h : 0);
    cairo_scale(cr, corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
    cornerMark(cr, kind, look);
    cairo_restore(cr);
  }
  // the name banner
  rounded(cr, kNameBanner, 10);
  verticalGradient(cr, h * 0.16, look.dark.r + 0.08, look.dark.g + 0.08, look.dark.b + 0.08, look.dark.r, look.dark.g,
                   look.dark.b);
  cairo_fill_preserve(cr);
  source(cr, kGold, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // a shadow round the picture, so that it sits in the face
  cairo_save(cr);
  rounded(cr, {kPicture.x - 3, kPicture.y - 3, kPicture.w + 6, kPicture.h + 6}, 6);
  source(cr, kInk, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // the text panel: lighter paper for dark text
  rounded(cr, kTextPanel, 10);
  verticalGradient(cr, h, 0.99, 0.97, 0.92, 0.95, 0.92, 0.85);
  cairo_fill_preserve(cr);
  source(cr, look.colour, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // the plaque with the kind's sign
  cairo_save(cr);
  cairo_translate(cr, kKindMark.x, kKindMark.y);
  plaquePath(cr, kind);
  source(cr, look.dark);
  cairo_fill_preserve(cr);
  source(cr, kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_scale(cr, 1.3, 1.3);
  kindSign(cr, kind);
  cairo_restore(cr);
}

// A curl of gilding in the top-left corner (mirrored by the caller), longer for rarer cards.
void gildedCorner(cairo_t* cr, const Rgb& metal, double reach) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 14, 14 + reach);
  cairo_curve_to(cr, 14, 22, 22, 14, 14 + reach, 14);
  source(cr, metal);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 19, 19, 3.2, 0, 2 * kPi);
  cairo_fill(cr);
}

// Quality 1: a round bronze bead; 2: a jade lozenge in silver with silver corners; 3: a gold hexagon
// with rays, gold corners and a gilded edge.
void qualityGilding(cairo_t* cr, int w, int h, const Params& p) {
  const int quality = static_cast<int>(p.number("q", 1));
  if (quality < 1 || quality > 3) throw std::runtime_error("asset '" + p.asset + "': quality must be 1, 2 or 3");
  const Rgb bronze{0.62, 0.43, 0.24}, silver{0.82, 0.84, 0.86};
  const Rgb metal = quality == 3 ? kGold : quality == 2 ? silver : bronze;
  if (quality >= 2) {
    for (int corner = 0; corner < 4; ++corner) {
      cairo_save(cr);
      cairo_translate(cr, corner % 2 ? w : 0, corner / 2 ? h : 0);
      cairo_scale(cr, corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
      gildedCorner(cr, metal, quality == 3 ? 46 : 28);
      cairo_restore(cr);
    }
  }
  if (quality == 3) {
    faceOutline(cr, 5.5);
    source(cr, kGold, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, kGem.x, kGem.y);
  if (quality == 1) {
    cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
    source(cr, bronze);
    cairo_fill_preserve(cr);
    source(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else if (quality == 2) {
    cairo_move_to(cr, 0, -14);
    cairo_line_to(cr, 12, 0);
    cairo_line_to(cr, 0, 14);
    cairo_line_to(cr, -12, 0);
    cairo_close_path(cr);
    source(cr, mix(kJade, {1, 1, 1}, 0.2));
    cairo_fill_preserve(cr);
    source(cr, silver);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -4, -5);
    cairo_line_to(cr, 0, -10);
    source(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else {
    glow(cr, 0, 0, 26, kGold, 0.6, ink::kGlowFalloff);
    source(cr, kGold);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      cairo_move_to(cr, std::cos(a) * 15, std::sin(a) * 15);
      cairo_line_to(cr, std::cos(a) * 21, std::sin(a) * 21);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
      const double a = kPi / 6 + i * kPi / 3;
      cairo_line_to(cr, std::cos(a) * 13, std::sin(a) * 13);
    }
    cairo_close_path(cr);
    source(cr, mix(kCinnabar, kGold, 0.25));
    cairo_fill_preserve(cr);
    source(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, -3, -4, 3, 0, 2 * kPi);
    source(cr, {1, 0.95, 0.8}, 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

std::vector<Recipe> cardFrameRecipes() {
  return {
      {"card_body", kWidth, kHeight, 0, body},
      {"card_kind_frame", kWidth, kHeight, 0, kindFrame},
      {"card_quality", kWidth, kHeight, 0, qualityGilding},
  };
}

}  // namespace artgen::cardface
