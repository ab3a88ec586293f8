#pragma once
// The running game's engine: the stage with its services (input, drawing, interface layout) and the
// main camera, windowed or headless. The scenes bring everything else.
#include <memory>

#include "platform/app.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/scene/stage.h"

namespace app {

struct EngineOptions {
  bool headless = true;
  int width = 1600;  // window or headless surface size in pixels
  int height = 900;
  bool fitScreen = false;  // a window larger than the screen shrinks to it
};

class EngineSetup {
 public:
  EngineSetup(engine::App& app, EngineOptions options);

  engine::Stage& stage;
  engine::RenderService& render;
  engine::EventSystem& input;
  engine::Camera& camera;
};

// Registers every component type that templates may name; safe to call more than once.
void registerComponents();

}  // namespace app
