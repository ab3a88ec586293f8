#pragma once
// The orthographic camera that looks at the stage: centred on its transform's position, showing
// `orthographicSize` world units above and below the centre. Screen coordinates are pixels of the
// output it draws to, x to the right and y downwards from the top-left corner.
#include "platform/math.h"
#include "platform/scene/component.h"

namespace engine {

class Camera : public Cloneable<Camera> {
 public:
  float orthographicSize = 5.4f;  // half the visible height, world units
  Color backgroundColor{0, 0, 0, 1};

  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera of the running scene, or null.
  static Camera* main();

  // The pixel size of the output this camera draws to; set by whoever fits it to a screen.
  void setPixelSize(int width, int height);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float pixelsPerUnit() const;

  Affine2D worldToScreenMatrix() const;
  Vector2 worldToScreen(Vector2 world) const;
  Vector2 screenToWorld(Vector2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pixelWidth_ = 1920;
  int pixelHeight_ = 1080;
};

}  // namespace engine
