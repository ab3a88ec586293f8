/*
 * Turns a string into lines of glyphs at the screen's pixel size and draws them in the object's
 * rectangle. Measuring and drawing both go through shape, which keeps one wrapped and one
 * unwrapped layout in mutable members and redoes one only when its inputs change. Interface units
 * are multiplied by a scale to get pixels, and results are divided by that scale again.
 * Measurements take the scale from the main camera, draw takes it from its context.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/font_cache.h"
#include "platform/render/render_context.h"
#include "platform/render/text_raster.h"
#include "platform/scene/game_object.h"

namespace engine {

namespace {
constexpr float kReferencePixelsPerWorldUnit = 100;  // 1920×1080 without a camera
constexpr int kMaxPixelSize = 1000;
constexpr float kFitTolerance = 0.01f;  // widths given in interface units meet pixel widths

// Both helpers rely on the enum running row by row: value 5 gives column 2 and row 1, the right of
// the middle row.
int column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

// Uses the length of (a, b), so rotation does not change the text size: at 100 pixels per world
// unit, (0.01, 0) and (0, 0.01) both give 1 pixel per interface unit.
float Text::pixelScale(float pixelsPerWorldUnit) const {
  const Affine2D m = transform().localToWorld();
  return pixelsPerWorldUnit * std::hypot(m.a, m.b);
}

float Text::layoutScale() const {
  const Camera* camera = Camera::main();
  return pixelScale(camera ? camera->pixelsPerUnit() : kReferencePixelsPerWorldUnit);
}

TTF_Font* Text::openAt(int pixelSize) const {
  try {
    return FontCache::instance().open(*font, pixelSize);
  } catch (const std::runtime_error& e) {
    // shape returns null for this face from now on, which keeps the error from being logged every
    // frame. A font with other data is still tried.
    failedFace_ = font->data().data();
    Log::error(gameObject().pathFrom(nullptr) + ": " + e.what());
    return nullptr;
  }
}

bool Text::fits(const Shaped& s, float widthPixels, float heightPixels) const {
  const float block = static_cast<float>(s.lines.size()) * static_cast<float>(s.lineSkip) * lineSpacing;
  if (block > heightPixels + kFitTolerance) return false;
  for (const TextLine& line : s.lines)
    if (line.cutWord || static_cast<float>(line.width) > widthPixels + kFitTolerance) return false;
  return true;
}

// The result points into a cached member, so a later call with the same `wrapped` may overwrite
// it. A scale of zero or less gives null, so callers divide by the scale only after checking the
// result.
Text::Shaped* Text::shape(float scale, bool wrapped) const {
  if (!font || text.empty() || scale <= 0 || failedFace_ == font->data().data()) return nullptr;
  auto toPixels = [scale](float size) { return std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixelSize); };
  const int requested = toPixels(fontSize);
  const RectTransform* r = rectTransform();
  const Rect rect = r ? r->rect() : Rect{};
  std::optional<int> maxWidth;
  // The tolerance keeps a width of 199.995 pixels at 200 instead of dropping it to 199, which
  // could wrap a line that was measured to fit.
  if (wrapped) maxWidth = std::max(0, static_cast<int>(std::floor(rect.width * scale + kFitTolerance)));
  std::optional<int> fitHeight;
  if (bestFit) fitHeight = std::max(0, static_cast<int>(std::floor(rect.height * scale + kFitTolerance)));
  Shaped& s = wrapped ? wrapped_ : unwrapped_;
  // Compares the requested size, not the size finally set, so text shrunk by best fit is reused
  // without another search.
  if (s.face == font->data().data() && s.requestedSize == requested && s.fitHeight == fitHeight &&
      s.maxWidth == maxWidth && s.text == text)
    return &s;
  auto layoutAt = [&](int pixelSize) {
    TTF_Font* ttf = openAt(pixelSize);
    if (!ttf) return false;
    // Replaces the whole entry with empty rasters, so pictures made at another size are never
    // drawn with this layout.
    s = Shaped{text,     font->data().data(), requested, fitHeight, pixelSize,
               maxWidth, layoutLines(ttf, text, maxWidth), TTF_FontLineSkip(ttf), {}};
    return true;
  };
  if (!layoutAt(requested)) return nullptr;
  const float width = rect.width * scale;
  if (!fitHeight || fits(s, width, static_cast<float>(*fitHeight))) return &s;
  // The largest size that fits, between the floor and the size that did not.
  int low = toPixels(std::min(minFontSize, fontSize)), high = requested - 1, best = low;
  // Binary search: with a floor of 10 and 40 requested it tries 24, then 32 if that fits or 16 if
  // not. When nothing fits, best stays at the floor.
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (!layoutAt(middle)) return nullptr;
    if (fits(s, width, static_cast<float>(*fitHeight))) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // The last size tried may be one that did not fit, so the best one is laid out again.
  if (s.pixelSize != best && !layoutAt(best)) return nullptr;
  return &s;
}

float Text::preferredWidth() const {
  const float scale = layoutScale();
  const Shaped* s = shape(scale, false);
  if (!s) return 0;
  int widest = 0;
  for (const TextLine& line : s->lines) widest = std::max(widest, line.width);
  return static_cast<float>(widest) / scale;
}

float Text::preferredHeight() const {
  const float scale = layoutScale();
  // Wrapped text needs the rectangle's final width here, so widths must be laid out before
  // heights.
  const Shaped* s = shape(scale, wraps());
  if (!s) return 0;
  return static_cast<float>(s->lines.size()) * static_cast<float>(s->lineSkip) * lineSpacing / scale;
}

float Text::shownFontSize() const {
  const float scale = layoutScale();
  const Shaped* s = shape(scale, wraps());
  return s ? static_cast<float>(s->pixelSize) / scale : fontSize;
}

bool Text::fitsRect() const {
  const float scale = layoutScale();
  const Shaped* s = shape(scale, wraps());
  const RectTransform* r = rectTransform();
  return !s || !r || fits(*s, r->rect().width * scale, r->rect().height * scale);
}

std::vector<std::string> Text::lines() const {
  std::vector<std::string> out;
  if (const Shaped* s = shape(layoutScale(), wraps()))
    for (const TextLine& line : s->lines) out.push_back(line.text);
  return out;
}

void Text::draw(RenderContext& context) const {
  const RectTransform* r = rectTransform();
  if (!r) return;
  const float scale = pixelScale(context.pixelsPerWorldUnit());
  Shaped* shaped = shape(scale, wraps());
  if (!shaped) return;
  Shaped& s = *shaped;
  const Rect rect = r->rect();
  const float lineStep = static_cast<float>(s.lineSkip) * lineSpacing / scale;
  std::size_t visible = s.lines.size();
  // Only whole lines are kept: a height of 100 with steps of 30 shows 3.
  if (verticalOverflow == VerticalWrapMode::Truncate && lineStep > 0)
    visible = std::min(visible, static_cast<std::size_t>(std::floor(rect.height / lineStep + kFitTolerance)));
  // Counts only the visible lines, so cut text is still aligned by what is shown.
  const float block = static_cast<float>(visible) * lineStep;
  const float top = row(alignment) == 0   ? rect.yMax()
                    : row(alignment) == 1 ? rect.center().y + block / 2
                                          : rect.y + block;
  TTF_Font* ttf = FontCache::instance().open(*font, s.pixelSize);
  s.rasters.resize(s.lines.size());
  const Affine2D toWorld = r->localToWorld();
  const Paint paint{color, material};
  for (std::size_t i = 0; i < visible; ++i) {
    const TextLine& line = s.lines[i];
    // An empty line draws nothing but keeps its place, because positions follow from the index.
    if (line.text.empty()) continue;
    if (!s.rasters[i]) s.rasters[i] = rasteriseLine(ttf, line.text);
    const SurfacePtr& raster = s.rasters[i];
    if (!raster) continue;
    const float width = static_cast<float>(line.width) / scale;
    const float x = column(alignment) == 0   ? rect.x
                    : column(alignment) == 1 ? rect.center().x - width / 2
                                             : rect.xMax() - width;
    const float w = static_cast<float>(raster->w) / scale, h = static_cast<float>(raster->h) / scale;
    const float lineTop = top - static_cast<float>(i) * lineStep;
    const Quad quad{{x, lineTop - h, w, h},
                    {0, 0, static_cast<float>(raster->w), static_cast<float>(raster->h)},
                    false,
                    false,
                    true};
    if (outlineWidth > 0) drawOutline(context, raster, toWorld, quad);
    context.draw(raster, toWorld, quad, paint);
  }
}

void Text::drawOutline(RenderContext& context, const SurfacePtr& raster, const Affine2D& toWorld,
                       const Quad& quad) const {
  // Eight copies pushed out round the glyphs make the ring; the text is drawn over them.
  constexpr float kDiagonal = 0.7071f;
  constexpr float kSteps[8][2] = {{1, 0},         {-1, 0},        {0, 1},          {0, -1},
                                  {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal},
                                  {-kDiagonal, -kDiagonal}};
  // The ring's alpha is multiplied by the text's, so both fade together.
  const Paint ring{{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a}, material};
  for (const auto& step : kSteps) {
    // Each step starts from a fresh copy, so offsets do not add up. With a width of 2 the diagonal
    // copies move about 1.41 on each axis, as far out as the straight ones.
    Quad shifted = quad;
    shifted.local.x += step[0] * outlineWidth;
    shifted.local.y += step[1] * outlineWidth;
    context.draw(raster, toWorld, shifted, ring);
  }
}

}  // namespace engine
