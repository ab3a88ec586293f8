#pragma once
// Where the camera draws the centre of an interface object, in screen pixels: where the tour points.
#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace app {

inline engine::Vector2 screenCentre(const engine::GameObject& go) {
  const engine::Vector2 world = go.transform().TransformPoint(go.rectTransform()->rect().center());
  return engine::Camera::main()->worldToScreen(world);
}

}  // namespace app
