/*
 * Picks a view for a screen's shape and applies it to the camera and its canvases. fitScreen only
 * calculates; applyScreenFit stores the result in the camera, and fitScreenCanvas reads it from
 * there, so the camera has to be fitted first.
 */
#include "platform/render/screen_fit.h"

#include <cstdint>
#include <cstdlib>

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
constexpr ScreenFit kWide{{1920, 1080}, 5.4f};  // 16:9
constexpr ScreenFit kTall{{1920, 1200}, 6.0f};  // 16:10
constexpr double kWidthAcross = 19.2;           // world units that always fit across
constexpr float kInterfaceUnitsPerWorldUnit = 100;
}  // namespace

ScreenFit fitScreen(int width, int height) {
  if (width <= 0 || height <= 0) return kWide;
  const std::int64_t w = width, h = height;
  if (9 * w == 16 * h) return kWide;
  if (10 * w == 16 * h) return kTall;
  // |w/h - 16/9| against |w/h - 16/10|, both times 90h: exact, so a tie is a tie.
  const bool wide = std::abs(9 * w - 16 * h) * 10 < std::abs(10 * w - 16 * h) * 9;
  ScreenFit fit = wide ? kWide : kTall;
  const bool narrower = wide ? 9 * w < 16 * h : 10 * w < 16 * h;
  // 1024×768 is nearer to 16:10 and narrower than it, so the half height becomes 9.6 * 768 / 1024
  // = 7.2; the view is 14.4 high and 19.2 across.
  if (narrower) fit.halfHeight = static_cast<float>(kWidthAcross / 2 * static_cast<double>(h) / static_cast<double>(w));
  return fit;
}

void applyScreenFit(Camera& camera, int width, int height) {
  camera.orthographicSize = fitScreen(width, height).halfHeight;
  camera.setPixelSize(width, height);
}

void fitScreenCanvas(const Camera& camera, RectTransform& canvas) {
  const float viewHeight = 2 * camera.orthographicSize;
  const float viewWidth =
      viewHeight * static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
  const Vector3 centre = camera.transform().position();
  canvas.pivot = {0.5f, 0.5f};
  canvas.setSize(Vector2{viewWidth, viewHeight} * kInterfaceUnitsPerWorldUnit);
  // Undoes the factor in the size: a half height of 5.4 gives 1080 interface units, which is 10.8
  // world units again.
  canvas.setLocalScale(Vector3{1, 1, 1} * (1 / kInterfaceUnitsPerWorldUnit));
  canvas.setPosition({centre.x, centre.y, canvas.position().z});
}

}  // namespace engine
