/*
 * Draws a sprite, or a plain coloured rectangle without one, in the way the material and image
 * type ask for. draw() picks the path: radial or grown fills driven by the material, nine slices,
 * a partial fill, or one quad. Each path pairs a rectangle in local space, where y goes up, with a
 * source rectangle in the sprite, where rows count from the top, and hands both to the context
 * with the local-to-world matrix.
 */
#include "platform/ui/image.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/render_context.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

// The start of a radial fill, degrees counter-clockwise from the right.
float originAngle(Image::FillOrigin origin) {
  switch (origin) {
    case Image::FillOrigin::Right:
      return 0;
    case Image::FillOrigin::Top:
      return 90;
    case Image::FillOrigin::Left:
      return 180;
    case Image::FillOrigin::Bottom:
      break;
  }
  return 270;
}

// The point of the square [-1, 1]² boundary in the direction of `degrees`.
Vector2 squareBoundary(float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  // Stretches the unit vector until its longer component is 1: 45 degrees gives the corner (1, 1),
  // 30 degrees about (1, 0.58).
  const float k = 1 / std::max(std::abs(c), std::abs(s));
  return {c * k, s * k};
}

}  // namespace

void Image::setNativeSize() {
  if (sprite && rectTransform()) rectTransform()->setSize(sprite->size());
}

float Image::preferredWidth() const {
  if (!sprite) return 0;
  // A sliced image can shrink until only its borders are left, so these are its preferred width.
  return imageType == Type::Sliced ? sprite->borderLeft + sprite->borderRight : sprite->rect.width;
}

float Image::preferredHeight() const {
  if (!sprite) return 0;
  return imageType == Type::Sliced ? sprite->borderBottom + sprite->borderTop : sprite->rect.height;
}

// Shrinks one side to the sprite's proportions and shares out the spare room by the pivot. A
// 100x50 sprite in a 300x100 rectangle becomes 200x100; with pivot.x 0.5 it moves 50 to the right,
// with 0 it stays at the left edge. Heights of zero are turned away before the divisions.
Rect Image::aspectFitted(const Rect& rect) const {
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const Vector2 pivot = rectTransform()->pivot;
  Rect fitted = rect;
  if (rect.width / rect.height > spriteAspect) {
    fitted.width = rect.height * spriteAspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / spriteAspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void Image::draw(RenderContext& context) const {
  const RectTransform* r = rectTransform();
  if (!r) return;
  const Rect rect = r->rect();
  // The material's modes come before the image type, so a sector or grow fill ignores slicing and
  // fillAmount. A sliced image without borders falls through to the plain quad.
  if (material.mode == Material::Mode::SectorFill)
    return drawRadial(context, aspectFitted(rect), FillOrigin::Top, true, material.percent);
  if (material.mode == Material::Mode::GrowFill) return drawGrown(context, aspectFitted(rect));
  if (imageType == Type::Sliced && sprite && sprite->hasBorder()) return drawSliced(context, rect);
  if (imageType == Type::Filled) return drawFilled(context, aspectFitted(rect));
  const Rect source = sprite ? sprite->rect : Rect{};
  context.draw(sprite ? sprite->pixels : nullptr, r->localToWorld(), {aspectFitted(rect), source}, {color, material});
}

void Image::drawGrown(RenderContext& context, const Rect& rect) const {
  const float share = clamp01(material.percent);
  if (share <= 0 || !sprite) return;
  // The local rectangle has the pivot at its origin.
  const Rect grown{rect.x * share, rect.y * share, rect.width * share, rect.height * share};
  context.draw(sprite->pixels, rectTransform()->localToWorld(), {grown, sprite->rect}, {color, material});
}

void Image::drawSliced(RenderContext& context, const Rect& rect) const {
  const Sprite& s = *sprite;
  float left = s.borderLeft, right = s.borderRight, bottom = s.borderBottom, top = s.borderTop;
  // A rectangle smaller than the borders shrinks them in proportion.
  if (left + right > rect.width) {
    // Borders of 20 and 20 in a width of 30 become 15 each and leave no middle. Only the drawn
    // borders shrink; the source keeps its full ones.
    const float f = rect.width / (left + right);
    left *= f;
    right *= f;
  }
  if (bottom + top > rect.height) {
    const float f = rect.height / (bottom + top);
    bottom *= f;
    top *= f;
  }
  const std::array<float, 4> xs{rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
  const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.yMax() - top, rect.yMax()};  // upwards
  const Rect& src = s.rect;
  const std::array<float, 4> us{src.x, src.x + s.borderLeft, src.xMax() - s.borderRight, src.xMax()};
  const std::array<float, 4> vs{src.yMax(), src.yMax() - s.borderBottom, src.y + s.borderTop, src.y};  // upwards
  const Affine2D toWorld = rectTransform()->localToWorld();
  const Paint paint{color, material};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // vs falls as the row rises, so the upper edge vs[row + 1] is the source's y. With a sprite
      // 40 high at y 0 and borders of 10, row 0 takes y 30 to 40, the sprite's bottom.
      const Rect source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      context.draw(s.pixels, toWorld, {local, source}, paint);
    }
}

void Image::drawFilled(RenderContext& context, const Rect& rect) const {
  const float amount = clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) return drawRadial(context, rect, fillOrigin, fillClockwise, amount);
  Rect local = rect;
  Rect source = sprite ? sprite->rect : Rect{};
  if (fillMethod == FillMethod::Horizontal) {
    // An origin other than Right fills from the left; in the vertical case below, one other than
    // Top fills from the bottom.
    const bool fromRight = fillOrigin == FillOrigin::Right;
    local.width = rect.width * amount;
    source.width *= amount;
    if (fromRight) {
      local.x = rect.xMax() - local.width;
      if (sprite) source.x = sprite->rect.xMax() - source.width;
    }
  } else {
    const bool fromTop = fillOrigin == FillOrigin::Top;
    // The source is cut by the same share, so the sprite is uncovered rather than squeezed.
    // Filling 0.25 of a 40-high sprite from the bottom shows its rows 30 to 40.
    local.height = rect.height * amount;
    source.height *= amount;
    if (fromTop)
      local.y = rect.yMax() - local.height;
    else if (sprite)
      source.y = sprite->rect.yMax() - source.height;  // the sprite's lower part, rows counted from the top
  }
  context.draw(sprite ? sprite->pixels : nullptr, rectTransform()->localToWorld(), {local, source}, {color, material});
}

void Image::drawRadial(RenderContext& context, const Rect& rect, FillOrigin origin, bool clockwise,
                       float amount) const {
  // Clamped here as well because draw() passes the material's percent as it is.
  amount = clamp01(amount);
  if (amount <= 0) return;
  const Rect source = sprite ? sprite->rect : Rect{};
  const Affine2D toWorld = rectTransform()->localToWorld();
  const Paint paint{color, material};
  if (amount >= 1) return context.draw(sprite ? sprite->pixels : nullptr, toWorld, {rect, source}, paint);
  // The filled sector as a fan around the centre, in the square [-1, 1]² stretched over the rectangle.
  const float start = originAngle(origin), sweep = amount * 360, direction = clockwise ? -1.0f : 1.0f;
  std::vector<Vector2> outline{squareBoundary(start)};
  // Every origin is the middle of a side, so the square's corners lie 45, 135, 225 and 315 degrees
  // from the start. Half a turn passes two of them: the outline has four points and the fan three
  // triangles.
  for (float corner = 45; corner < sweep; corner += 90) outline.push_back(squareBoundary(start + direction * corner));
  outline.push_back(squareBoundary(start + direction * sweep));
  // Maps the square to the rectangle and the sprite at once; y is flipped for the sprite, so p.y =
  // 1 meets its first row.
  auto vertex = [&](Vector2 p) {
    return MeshVertex{{rect.x + (p.x + 1) / 2 * rect.width, rect.y + (p.y + 1) / 2 * rect.height},
                      {source.x + (p.x + 1) / 2 * source.width, source.y + (1 - p.y) / 2 * source.height}};
  };
  std::vector<MeshVertex> fan;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    fan.push_back(vertex({0, 0}));
    fan.push_back(vertex(outline[i]));
    fan.push_back(vertex(outline[i + 1]));
  }
  context.drawMesh(sprite ? sprite->pixels : nullptr, toWorld, fan, paint);
}

}  // namespace engine
