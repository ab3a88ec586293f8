/*
 * Tracks the enabled cameras and converts between world and screen. Both directions come from the
 * same matrix, so they cannot drift apart.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene/transform.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled; a camera leaves before it is destroyed.
std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  const auto& cameras = enabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

void Camera::setPixelSize(int width, int height) {
  // At least one pixel, which keeps the scale above zero and the matrix invertible.
  pixelWidth_ = std::max(1, width);
  pixelHeight_ = std::max(1, height);
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(pixelHeight_) / (2 * std::max(orthographicSize, 1e-6f));
}

Affine2D Camera::worldToScreenMatrix() const {
  const float ppu = pixelsPerUnit();
  const Vector2 centre = transform().position().xy();
  // With a height of 1080 and a size of 5.4 the scale is 100; a centre at x = 1 on a 1920 wide
  // output gives 960 - 100 = 860, so world x = 1 lands on 960.
  return {ppu, 0, 0, -ppu, pixelWidth_ / 2.0f - centre.x * ppu, pixelHeight_ / 2.0f + centre.y * ppu};
}

Vector2 Camera::worldToScreen(Vector2 world) const { return worldToScreenMatrix().apply(world); }

Vector2 Camera::screenToWorld(Vector2 screen) const { return worldToScreenMatrix().inverse().apply(screen); }

}  // namespace engine
