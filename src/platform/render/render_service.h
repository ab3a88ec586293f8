#pragma once
// Drawing the stage each frame: fits the main camera to the screen when its size changes and every
// screen canvas (Canvas::screenSpace) to the camera's view when it appears or the screen changes, clears with the
// camera's background, draws everything in drawing order (alpha and clip from the draw walk) and presents. Also draws
// screenshots of any size, with or without a screen. Add it before the interface layout, so layout sees the fitted
// canvas. A frame is drawn only when it would show something else than the last one drawn (or the
// window lost its picture): first the frame is written down as a FrameRecord, which costs no drawing.
// While the app is loading, frames are drawn at most at the display rate and do not wait for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/frame_record.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace engine {

class RenderService : public StageService {
 public:
  RenderService(Stage& stage, std::unique_ptr<Display> display);

  Display& display() { return *display_; }

  // Off: frames are fitted but not drawn, for headless runs that nobody watches; screenshots still
  // draw.
  bool drawFrames = true;

  void layout() override;
  void render() override;
  bool drewFrame() const override { return drewFrame_; }
  // Frames drawn and presented since the service began.
  std::int64_t framesDrawn() const { return framesDrawn_; }

  // The stage drawn into a new RGBA surface of width × height pixels, the view fitted to that size
  // for this picture only.
  SurfacePtr capture(int width, int height);
  // The same, written as a PNG file; throws std::runtime_error naming the path when it cannot be.
  void saveScreenshot(const std::string& path, int width, int height);

 private:
  void fitToScreen();

  Stage& stage_;
  std::unique_ptr<Display> display_;
  struct Fitted {
    Ref<Camera> camera;
    int width = 0, height = 0;
    std::vector<Ref<Canvas>> canvases;
  } fitted_;
  FrameRecord shown_, next_;  // the frame on the screen, the frame about to be
  bool anyShown_ = false;
  double lastDrawnAt_ = 0;  // game time
  bool drewFrame_ = false;
  std::int64_t framesDrawn_ = 0;
};

// Clears with the camera's background (black without a camera) and draws the stage as the camera
// sees it; does not present. `directTarget`: the surface of a software renderer, or null. With a
// `record`, nothing is drawn: the record is filled with what would be.
void drawStage(const Stage& stage, const Camera* camera, SDL_Renderer* renderer, SDL_Surface* directTarget,
               TextureCache& textures, double time, FrameRecord* record = nullptr);

}  // namespace engine
