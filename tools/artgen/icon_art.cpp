// Card pictures: a framed ink painting of what the card does, 240x180, for the card's art window.
// An entry names its subject and colour: card_art/motif=sword/hue=205/kind=attack/pose=1/n=6/with=stars/q=2
// (and tint=HUE when the subject is coloured apart from the role's wash).
// The hue is the role's (every card of a role shares it), the frame and its treatment the kind's:
// attack, skill, ability, state, curse, elixir, treasure.
#include <cmath>
#include <map>
#include <stdexcept>

#include "icon_ink.h"
#include "icon_motifs.h"
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr double kFrame = 8;  // the frame's width; the window lies inside it

const std::map<std::string, MotifPainter>& motifs() {
  static const std::map<std::string, MotifPainter> all = [] {
    std::map<std::string, MotifPainter> joined;
    for (auto family : {bladeMotifs, artMotifs, beastMotifs, treasureMotifs, shadowMotifs})
      for (auto& [name, painter] : family()) joined[name] = painter;
    return joined;
  }();
  return all;
}

enum class Kind { Attack, Skill, Ability, State, Curse, Elixir, Treasure };

Kind kindOf(const Params& p) {
  static const std::map<std::string, Kind> names = {
      {"attack", Kind::Attack}, {"skill", Kind::Skill},   {"ability", Kind::Ability},   {"state", Kind::State},
      {"curse", Kind::Curse},   {"elixir", Kind::Elixir}, {"treasure", Kind::Treasure},
  };
  const auto found = names.find(p.text("kind", "skill"));
  if (found == names.end()) throw std::runtime_error("asset '" + p.asset + "': unknown kind " + p.text("kind"));
  return found->second;
}

// The colour of the frame's inner line and corners.
Rgb accentOf(Kind kind) {
  switch (kind) {
    case Kind::Attack:
      return {0.72, 0.16, 0.12};
    case Kind::Skill:
      return {0.20, 0.50, 0.45};
    case Kind::Ability:
      return {0.80, 0.60, 0.22};
    case Kind::State:
      return {0.50, 0.50, 0.50};
    case Kind::Curse:
      return {0.50, 0.12, 0.30};
    case Kind::Elixir:
      return {0.74, 0.46, 0.18};
    case Kind::Treasure:
      return {0.86, 0.68, 0.30};
  }
  return {0.5, 0.5, 0.5};
}

void background(cairo_t* cr, int w, int h, Kind kind, const Rgb& tone, ink::Rng& rng, double cy) {
  if (kind == Kind::Curse) {
    verticalGradient(cr, h, 0.16, 0.10, 0.16, 0.07, 0.05, 0.08);
    cairo_paint(cr);
    glow(cr, w / 2.0, cy, h * 0.55, {0.45, 0.08, 0.18}, 0.55, ink::kGlowFalloff);
    ink::distantRidges(cr, w, h, rng, h * 0.78, {0.02, 0.01, 0.03}, 0.9);
    ink::paperGrain(cr, w, h, rng, 0.5);
    return;
  }
  const Rgb paper = mix(ink::kPaper, mix(tone, {1, 1, 1}, 0.55), 0.30);
  const Rgb lower = mix(paper, tone, 0.12);
  verticalGradient(cr, h, paper.r + 0.03, paper.g + 0.03, paper.b + 0.03, lower.r, lower.g, lower.b);
  cairo_paint(cr);
  // The role's colour washed in behind the subject, bleeding out into the paper.
  ink::blurred(cr, w, h, 18, [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, w / 2.0 + rng.range(-12, 12), cy);
    cairo_scale(c, w * 0.36, h * 0.36);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
    source(c, tone, 0.38);
    cairo_fill(c);
  });
  ink::distantRidges(cr, w, h, rng, h * 0.82, mix(ink::kInk, tone, 0.35), 0.22);
  ink::paperGrain(cr, w, h, rng, 1);
}

// Lines of a break running in from the edges, dark with a lit lip: the curse has split the painting.
void cracks(cairo_t* cr, int w, int h, ink::Rng& rng) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  for (int c = 0; c < 3; ++c) {
    double x = c == 1 ? w - kFrame : kFrame + rng.range(0, w * 0.3), y = c == 1 ? rng.range(h * 0.2, h * 0.6) : kFrame;
    if (c == 2) x = w * rng.range(0.55, 0.85), y = h - kFrame;
    const double heading = c == 0 ? 0.9 : c == 1 ? 2.8 : -1.9;
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 6; ++i) {
      const double a = heading + rng.range(-0.6, 0.6), l = rng.range(10, 22);
      x += std::cos(a) * l;
      y += std::sin(a) * l;
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 3.2);
    cairo_set_source_rgba(cr, 0.85, 0.35, 0.45, 0.35);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 0.02, 0.0, 0.02, 0.95);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void frame(cairo_t* cr, int w, int h, Kind kind, int quality) {
  const Rgb accent = accentOf(kind);
  const Rgb edge = kind == Kind::Curse ? Rgb{0.05, 0.02, 0.05} : Rgb{0.16, 0.13, 0.11};
  // a soft shadow inside the frame, so that the painting sits behind it
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  roundedRect(cr, kFrame + 3, kFrame + 3, w - 2 * kFrame - 6, h - 2 * kFrame - 6, 6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  roundedRect(cr, kFrame, kFrame, w - 2 * kFrame, h - 2 * kFrame, 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  verticalGradient(cr, h, edge.r + 0.12, edge.g + 0.1, edge.b + 0.08, edge.r, edge.g, edge.b);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRect(cr, kFrame - 2.5, kFrame - 2.5, w - 2 * kFrame + 5, h - 2 * kFrame + 5, 6);
  cairo_set_line_width(cr, 1.8);
  source(cr, accent);
  cairo_stroke(cr);
  if (quality >= 2) {
    roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 4);
    cairo_set_line_width(cr, 1);
    source(cr, ink::kGold, quality >= 3 ? 0.95 : 0.55);
    cairo_stroke(cr);
  }
  // corners: brackets for attacks, knots for abilities and treasures, plain studs otherwise
  const double corners[4][2] = {{kFrame, kFrame}, {w - kFrame, kFrame}, {kFrame, h - kFrame}, {w - kFrame, h - kFrame}};
  for (const auto& c : corners) {
    const double sx = c[0] < w / 2.0 ? 1 : -1, sy = c[1] < h / 2.0 ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, c[0], c[1]);
    cairo_scale(cr, sx, sy);
    if (kind == Kind::Attack) {
      cairo_move_to(cr, -4, 16);
      cairo_line_to(cr, -4, -4);
      cairo_line_to(cr, 16, -4);
      cairo_set_line_width(cr, 3);
      source(cr, accent);
      cairo_stroke(cr);
    } else if (kind == Kind::Ability || kind == Kind::Treasure || kind == Kind::Elixir) {
      cairo_arc(cr, -1, -1, 5, 0, 2 * kPi);
      source(cr, accent);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.2);
      source(cr, edge);
      cairo_stroke(cr);
    } else {
      cairo_rectangle(cr, -4, -4, 6, 6);
      source(cr, accent);
      cairo_fill(cr);
    }
    if (quality >= 3) {  // a gold leaf on the rarest cards
      cairo_move_to(cr, 6, 18);
      cairo_curve_to(cr, 6, 10, 10, 6, 18, 6);
      cairo_curve_to(cr, 14, 12, 12, 16, 6, 18);
      source(cr, ink::kGold, 0.9);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

void cardPicture(cairo_t* cr, int w, int h, const Params& p) {
  const Kind kind = kindOf(p);
  const std::string name = p.text("motif");
  const auto painter = motifs().find(name);
  if (painter == motifs().end()) throw std::runtime_error("asset '" + p.asset + "': unknown motif '" + name + "'");
  const double hue = p.number("hue", 40);
  ink::Rng rng(p.seed());
  const double cy = kFrame + (h - 2 * kFrame) * 0.5;
  const Rgb tone = kind == Kind::Curse ? ink::hsl(hue, 0.55, 0.45) : ink::hsl(hue, 0.62, 0.48);
  background(cr, w, h, kind, tone, rng, cy);
  // the subject may carry a colour of its own (a red pill on an alchemist's green), `tint`
  const double tint = p.number("tint", hue);
  Motif m{cr,
          w,
          h,
          w / 2.0,
          cy,
          h - 2 * kFrame,
          tint == hue ? tone : ink::hsl(tint, 0.62, 0.48),
          ink::hsl(tint, 0.55, 0.22),
          ink::hsl(tint, 0.7, 0.82),
          static_cast<int>(p.number("pose", 0)),
          static_cast<int>(p.number("n", 1)),
          p.text("with"),
          rng};
  cairo_save(cr);
  roundedRect(cr, kFrame, kFrame, w - 2 * kFrame, h - 2 * kFrame, 5);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  painter->second(m);
  cairo_restore(cr);
  if (kind == Kind::Curse) cracks(cr, w, h, rng);
  if (kind == Kind::State) {  // states are grey: the colour drained out of them
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.85);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  frame(cr, w, h, kind, static_cast<int>(p.number("q", 1)));
}

}  // namespace

std::vector<Recipe> iconRecipes() {
  return {
      {"card_art", 240, 180, 0, cardPicture},
      buffIconRecipe(),
  };
}

}  // namespace artgen
