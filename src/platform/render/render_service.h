#pragma once
// Drawing the stage each frame: fits the main camera and the root interface canvas to the screen
// when its size changes, clears with the camera's background, draws everything in drawing order
// (alpha and clip from the draw walk) and presents. Also draws screenshots of any size, with or
// without a screen. Add it before the interface layout, so layout sees the fitted canvas.
#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/stage.h"

namespace engine {

class RenderService : public StageService {
 public:
  RenderService(Stage& stage, std::unique_ptr<Display> display);

  Display& display() { return *display_; }

  // The root interface canvas (an object with a Canvas, scaled 0.01) fitted with the camera.
  void setInterfaceRoot(RectTransform* root) { interfaceRoot_ = root; }

  void layout() override;
  void render() override;

  // The stage drawn into a new RGBA surface of width × height pixels, the view fitted to that size
  // for this picture only.
  SurfacePtr capture(int width, int height);
  // The same, written as a PNG file; throws std::runtime_error naming the path when it cannot be.
  void saveScreenshot(const std::string& path, int width, int height);

 private:
  void fitToScreen();

  Stage& stage_;
  std::unique_ptr<Display> display_;
  Ref<RectTransform> interfaceRoot_;
  struct Fitted {
    Ref<Camera> camera;
    Ref<RectTransform> root;
    int width = 0, height = 0;
  } fitted_;
};

// Clears with the camera's background (black without a camera) and draws the stage as the camera
// sees it; does not present. `directTarget`: the surface of a software renderer, or null.
void drawStage(const Stage& stage, const Camera* camera, SDL_Renderer* renderer, SDL_Surface* directTarget,
               TextureCache& textures, double time);

}  // namespace engine
