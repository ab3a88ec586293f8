#pragma once
// Fitting the view to the screen. The game is drawn for 16:9 and 16:10; other shapes take the
// nearer of the two, and screens narrower than it show more height, so that 19.2 world units
// always fit across.
#include "platform/math.h"

namespace engine {

class Camera;
class RectTransform;

struct ScreenFit {
  Vector2 referenceSize;  // the interface's reference size: 1920×1080 or 1920×1200 units
  float halfHeight;       // the camera's orthographic size, world units
};

ScreenFit fitScreen(int width, int height);

// Fits the camera to a screen of width × height pixels.
void applyScreenFit(Camera& camera, int width, int height);
// Sizes a screen canvas to the camera's view, 100 interface units per world unit, centred on the
// camera and scaled 0.01.
void fitScreenCanvas(const Camera& camera, RectTransform& canvas);

}  // namespace engine
