// The palette: rice paper, ink, jade and old gold, as in a scroll painting of misty peaks.
#include <cmath>
#include <initializer_list>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

// The outline is 4 wide on a path 3 in from the edge, so it covers 1 to 5 and is not clipped by
// the surface. The insets here are fixed units, not fractions, so they do not grow with the panel.
void paperPanel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 3, 3, w - 6, h - 6, 14);
  verticalGradient(cr, h, 0.96, 0.92, 0.82, 0.89, 0.83, 0.69);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.22, 0.18, 0.14);
  cairo_stroke(cr);
  roundedRect(cr, 10, 10, w - 20, h - 20, 9);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 0.72, 0.56, 0.24, 0.9);
  cairo_stroke(cr);
}

void jadeButton(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 12);
  verticalGradient(cr, h, 0.36, 0.66, 0.56, 0.13, 0.40, 0.33);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, 0.80, 0.66, 0.33);
  cairo_stroke(cr);
  // The sheen covers the upper half only: at h = 64 it runs from y = 6 to y = 32, inside the gold
  // edge.
  roundedRect(cr, 7, 6, w - 14, h / 2.0 - 6, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
}

void barGroove(cairo_t* cr, int w, int h) {
  // The radius is half the inner height, which makes the ends full half circles: at h = 24 the
  // inner height is 22 and the radius 11.
  roundedRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
  cairo_set_source_rgba(cr, 0.12, 0.10, 0.09, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgb(cr, 0.55, 0.44, 0.22);
  cairo_stroke(cr);
}

// Square ends: the bar is cut by its fill amount, not stretched.
void barFill(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  verticalGradient(cr, h, 0.92, 0.38, 0.30, 0.62, 0.12, 0.10);
  cairo_fill(cr);
  // The gloss stops just above the middle: at h = 24 it runs from y = 2 to y = 11. It spans the
  // full width so that a cut at any point looks the same.
  cairo_rectangle(cr, 0, 2, w, h / 2.0 - 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
}

void listItem(cairo_t* cr, int w, int h) {
  // An inset of 1 leaves room for the 1.2 wide outline, whose outer half reaches to 0.4 from the
  // edge.
  roundedRect(cr, 1, 1, w - 2, h - 2, 8);
  cairo_set_source_rgba(cr, 1, 0.98, 0.92, 0.92);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 0.35, 0.28, 0.2, 0.8);
  cairo_stroke(cr);
}

// One ridge line across the picture, filled down to the bottom edge: base - ridge(t) × height at
// each x, t running from 0 to 1 across.
template <class Ridge>
void fillRidge(cairo_t* cr, int w, int h, double base, double height, Ridge ridge) {
  cairo_move_to(cr, 0, h);
  // This only builds the path; the caller sets the colour and fills it. Samples are 4 units apart,
  // so w should be a multiple of 4 for the last one to land on the right edge: 960 gives 241
  // samples. Otherwise the ridge slopes from its last sample to the bottom corner.
  for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, base - ridge(static_cast<double>(x) / w) * height);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
}

// Layered ridges fading into mist, darker towards the front.
void mistyPeaks(cairo_t* cr, int w, int h) {
  verticalGradient(cr, h, 0.86, 0.90, 0.90, 0.97, 0.95, 0.89);
  cairo_paint(cr);
  const double shades[] = {0.78, 0.62, 0.45, 0.28};
  for (int layer = 0; layer < 4; ++layer) {
    // Each layer sits lower and is flatter than the one behind it. At h = 540 the base moves from
    // 297 to 491.4 and the height scale falls from 86.4 to 45.9.
    fillRidge(cr, w, h, h * (0.55 + 0.12 * layer), h * (0.16 - 0.025 * layer), [layer](double t) {
      // Two sine waves whose frequencies change with the layer keep the ridges from running
      // parallel. The last term adds one peak at t = 0.3 + 0.15 × layer, falling to nothing 0.25
      // away on either side: in layer 0 it is 1.1 at t = 0.3 and 0.275 at t = 0.425. Clamping at
      // zero before squaring matters, since a negative value squared would rise again far from the
      // peak.
      return std::sin(t * (5 + layer * 2) + layer * 1.7) * 0.5 + std::sin(t * (13 + layer * 3)) * 0.18 +
             std::pow(std::max(0.0, 1 - std::abs(t - (0.3 + 0.15 * layer)) * 4), 2) * 1.1;
    });
    const double s = shades[layer];
    cairo_set_source_rgba(cr, s * 0.9, s, s * 0.95, 0.92);
    cairo_fill(cr);
  }
}

// A peak above a band of clouds inside a jade ring: the game's emblem.
void cloudEmblem(cairo_t* cr, int w, int h) {
  // The 6 leaves room for the outer half of the 8 wide ring: at 256 the radius is 122 and the ring
  // ends at 126 of 128.
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 6;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.97, 0.94, 0.86, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 0.18, 0.45, 0.37);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.35);
  cairo_line_to(cr, cx - r * 0.12, cy - r * 0.62);
  cairo_line_to(cr, cx + r * 0.05, cy - r * 0.4);
  cairo_line_to(cr, cx + r * 0.22, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.72, cy + r * 0.35);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.2, 0.22, 0.24);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Each band starts lower and further right and is shorter than the last, with lengths of 1.2,
    // 1.0 and 0.8 r. They come after the peak so that they cross in front of its foot.
    const double y = cy + r * (0.2 + 0.14 * i), x0 = cx - r * (0.75 - 0.12 * i);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + r * 0.3, y - r * 0.18, x0 + r * 0.6, y + r * 0.12, x0 + r * (1.2 - 0.2 * i), y - r * 0.02);
    cairo_set_source_rgba(cr, 0.98, 0.97, 0.95, 1);
    // Keeping the path puts a thin grey-green line down the middle of the wide pale stroke.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.4, 0.55, 0.55, 1);
    cairo_stroke(cr);
  }
}

// Twelve beads round a ring, fading towards the tail: turned, it reads as a spinner.
void loadingSpinner(cairo_t* cr, int w, int h) {
  // At 128 the beads sit 50 from the centre and the largest has a radius of 11, so they end at 61
  // of 64.
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 14;
  for (int i = 0; i < 12; ++i) {
    // Dividing by 11, not 12, brings the last bead to exactly 1, while the first has 0.15. The
    // same value drives radius, from 6.75 to 11, colour and opacity. With y pointing down, the
    // beads brighten clockwise.
    const double a = i * kPi / 6, fade = 0.15 + 0.85 * i / 11.0;
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 6 + 5 * fade, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.55 + 0.4 * fade, 0.85, 0.72 + 0.2 * fade, fade);
    cairo_fill(cr);
  }
}

// Ridges of ink under a night sky with a pale moon: the loading screen.
void inkNight(cairo_t* cr, int w, int h) {
  verticalGradient(cr, h, 0.05, 0.08, 0.10, 0.13, 0.17, 0.18);
  cairo_paint(cr);
  cairo_arc(cr, w * 0.76, h * 0.26, h * 0.09, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.93, 0.91, 0.82, 0.85);
  cairo_fill(cr);
  for (int layer = 0; layer < 3; ++layer) {
    fillRidge(cr, w, h, h * (0.62 + 0.13 * layer), h * (0.12 - 0.02 * layer), [layer](double t) {
      return std::sin(t * (4 + layer * 3) + layer * 2.3) * 0.5 + std::sin(t * (11 + layer * 5)) * 0.2;
    });
    // Nearer ridges are darker: s goes 0.16, 0.11, 0.06. Three layers is close to the limit, as a
    // fifth would make it negative.
    const double s = 0.16 - 0.05 * layer;
    cairo_set_source_rgba(cr, s, s * 1.2, s * 1.15, 1);
    cairo_fill(cr);
  }
}

// The start menu's backdrop: misty peaks under a low red sun, a pine on the near cliff and cranes.
void startBackdrop(cairo_t* cr, int w, int h) {
  verticalGradient(cr, h, 0.93, 0.90, 0.84, 0.97, 0.95, 0.89);
  cairo_paint(cr);
  cairo_arc(cr, w * 0.55, h * 0.42, h * 0.1, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.80, 0.27, 0.18, 0.75);
  cairo_fill(cr);
  cairo_save(cr);
  // mistyPeaks paints a sky of its own over the whole surface, which would bury the sun.
  // Collecting it in a group and painting that at 0.88 lets some of the sun and the first sky show
  // through.
  cairo_push_group(cr);
  mistyPeaks(cr, w, h);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.88);
  cairo_restore(cr);
  // the near cliff and its pine, on the left
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, h * 0.58);
  cairo_curve_to(cr, w * 0.08, h * 0.55, w * 0.14, h * 0.66, w * 0.2, h * 0.74);
  cairo_curve_to(cr, w * 0.25, h * 0.82, w * 0.3, h * 0.9, w * 0.34, h);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.17);
  cairo_fill(cr);
  // The round cap stays set after the trunk and also shapes the ends of the cranes' wings.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, h * 0.012);
  cairo_move_to(cr, w * 0.1, h * 0.57);
  cairo_curve_to(cr, w * 0.12, h * 0.48, w * 0.09, h * 0.42, w * 0.13, h * 0.35);
  cairo_stroke(cr);
  const double boughs[][3] = {{0.13, 0.36, 0.09}, {0.115, 0.43, 0.11}, {0.108, 0.5, 0.08}};
  for (const auto& b : boughs) {
    cairo_save(cr);
    cairo_translate(cr, w * b[0], h * b[1]);
    // A unit circle in a stretched frame makes a flat ellipse, shifted 0.3 of its half width to
    // the right. At 1280 by 720 the first bough has half sizes of 115.2 and 25.2.
    cairo_scale(cr, w * b[2], h * 0.035);
    cairo_arc(cr, 0.3, 0, 1, 0, 2 * kPi);
    // The path survives the restore, because cairo does not keep it in the saved state, so the
    // fill happens in the ordinary frame.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.12, 0.22, 0.18, 0.95);
    cairo_fill(cr);
  }
  // three cranes: two strokes each
  const double cranes[][3] = {{0.36, 0.33, 1.0}, {0.42, 0.3, 0.7}, {0.31, 0.37, 0.55}};
  cairo_set_line_width(cr, h * 0.004);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.16);
  for (const auto& c : cranes) {
    // s is half of one wing's reach, so a crane spans 4 s: at h = 720 the largest has s = 21.6 and
    // spans 86.4. The two curves meet at (x, y), the body.
    const double x = w * c[0], y = h * c[1], s = h * 0.03 * c[2];
    cairo_move_to(cr, x - 2 * s, y - s * 0.6);
    cairo_curve_to(cr, x - s, y - s * 0.9, x - s * 0.4, y - s * 0.2, x, y);
    cairo_curve_to(cr, x + s * 0.4, y - s * 0.2, x + s, y - s * 0.9, x + 2 * s, y - s * 0.6);
    cairo_stroke(cr);
  }
}

// Ink button for the menus: dark lacquer with a thin gold edge.
void inkButton(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  verticalGradient(cr, h, 0.20, 0.23, 0.22, 0.09, 0.11, 0.11);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, 0.78, 0.63, 0.32);
  cairo_stroke(cr);
  // The second line is fainter and thinner than the edge, using the same gold at 0.45 opacity.
  roundedRect(cr, 7, 7, w - 14, h - 14, 6);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 0.78, 0.63, 0.32, 0.45);
  cairo_stroke(cr);
}

// A broad brush stroke of ink with ragged ends, for the chapter titles.
void inkBand(cairo_t* cr, int w, int h) {
  // Five translucent shapes, each a little smaller, are laid over one another. Where all five
  // overlap the ink reaches 1 - 0.7^5, about 0.83, while the rims have fewer coats and look dry.
  for (int pass = 0; pass < 5; ++pass) {
    const double y0 = h * (0.22 + 0.02 * pass), y1 = h * (0.78 - 0.025 * pass);
    cairo_move_to(cr, w * (0.04 + 0.01 * pass), (y0 + y1) / 2);
    for (int x = 0; x <= 20; ++x) {
      const double t = x / 20.0;
      cairo_line_to(cr, w * (0.04 + 0.92 * t), y0 + std::sin(t * 17 + pass) * h * 0.03);
    }
    cairo_line_to(cr, w * (0.97 - 0.015 * pass), (y0 + y1) / 2);
    // The lower edge is walked from right to left so that the outline goes round without crossing
    // itself. Its wave differs from the upper edge's, so the two do not run parallel.
    for (int x = 20; x >= 0; --x) {
      const double t = x / 20.0;
      cairo_line_to(cr, w * (0.04 + 0.92 * t), y1 + std::sin(t * 13 + pass * 2) * h * 0.03);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.07, 0.08, 0.08, 0.3);
    cairo_fill(cr);
  }
}

// The battlefield: a valley at dusk with a stone floor the fighters stand on.
void battleValley(cairo_t* cr, int w, int h) {
  // The sky gradient is given 0.7 h because the floor, which starts at 0.72 h, covers what lies
  // below.
  verticalGradient(cr, h * 0.7, 0.42, 0.52, 0.58, 0.86, 0.74, 0.58);
  cairo_paint(cr);
  for (int layer = 0; layer < 3; ++layer) {
    fillRidge(cr, w, h, h * (0.5 + 0.07 * layer), h * (0.1 - 0.02 * layer), [layer](double t) {
      return std::sin(t * (3 + layer * 2) + layer) * 0.6 + std::sin(t * (9 + layer * 4)) * 0.2;
    });
    const double s = 0.5 - 0.13 * layer;
    cairo_set_source_rgba(cr, s * 0.8, s, s * 0.9, 1);
    cairo_fill(cr);
  }
  // The floor must follow the ridges, whose fills run down to the bottom of the picture.
  cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
  verticalGradient(cr, h, 0.30, 0.28, 0.24, 0.16, 0.15, 0.13);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.45, 0.42, 0.36, 0.5);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 9; ++i) {
    // Nine joints run from 0.75 h to 0.99 h, each tilted by at most 6 units at its right end so
    // that they do not look ruled.
    const double y = h * (0.75 + 0.03 * i);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y + std::sin(i * 1.3) * 6);
    cairo_stroke(cr);
  }
}

// A red seal stamp carrying the game's name in `lines`, set in `face`, one line under the other.
void seal(cairo_t* cr, int w, int h, const char* face, std::initializer_list<const char*> lines, double size) {
  roundedRect(cr, 6, 6, w - 12, h - 12, 10);
  cairo_set_source_rgba(cr, 0.72, 0.13, 0.10, 0.92);
  cairo_fill(cr);
  roundedRect(cr, 16, 16, w - 32, h - 32, 6);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgba(cr, 0.98, 0.92, 0.86, 0.95);
  cairo_stroke(cr);
  cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // 24 units are kept free above and below and the rest is shared out evenly. At h = 180 two lines
  // get 66 each, centred at y = 57 and y = 123.
  const double lineHeight = (h - 48.0) / static_cast<double>(lines.size());
  double y = 24 + lineHeight / 2;
  for (const char* line : lines) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, line, &e);
    // The text is centred by its inked box. cairo places text by its origin on the baseline, so
    // the bearings, the offset from origin to box, are subtracted. The extents depend on the face
    // and size set above.
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, line);
    y += lineHeight;
  }
}

// These wrappers fix the text so that each seal fits the recipe's plain (cr, w, h) form. cairo
// reads the strings as UTF-8, and a face that is not installed is replaced by another, which
// changes the look of the seal.
void sealSimplified(cairo_t* cr, int w, int h) { seal(cr, w, h, "LXGW WenKai", {"云峰", "问道"}, 60); }
void sealTraditional(cairo_t* cr, int w, int h) { seal(cr, w, h, "LXGW WenKai", {"雲峰", "問道"}, 60); }
void sealEnglish(cairo_t* cr, int w, int h) { seal(cr, w, h, "DejaVu Serif", {"CLOUD", "PEAK"}, 34); }

}  // namespace

// The painters are private to this source file and reach the outside through this table. A new
// picture needs a painter taking (cr, w, h) and a row here. Many painters use fixed insets and
// line widths, so changing a size in a row also changes their proportions.
std::vector<Recipe> interfaceRecipes() {
  return {
      {"panel_paper", 96, 96, 28, paperPanel},
      {"button_jade", 64, 64, 22, jadeButton},
      {"bar_groove", 48, 24, 11, barGroove},
      {"bar_fill", 48, 24, 0, barFill},
      {"list_item", 48, 48, 14, listItem},
      {"bg_misty_peaks", 960, 540, 0, mistyPeaks},
      {"emblem_cloudpeak", 256, 256, 0, cloudEmblem},
      {"loading_spinner", 128, 128, 0, loadingSpinner},
      {"bg_ink_night", 960, 540, 0, inkNight},
      {"bg_start_menu", 1280, 720, 0, startBackdrop},
      {"button_ink", 64, 64, 22, inkButton},
      {"ink_band", 1024, 256, 0, inkBand},
      {"bg_battle_valley", 1280, 720, 0, battleValley},
      {"seal_sc", 180, 180, 0, sealSimplified},
      {"seal_tc", 180, 180, 0, sealTraditional},
      {"seal_en", 180, 180, 0, sealEnglish},
  };
}

}  // namespace artgen
