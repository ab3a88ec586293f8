/*
 * Draws the stage through one shared pass, drawStage, which either paints or only fills a
 * FrameRecord. Each rendered frame goes through it first as a record; a second, painting pass
 * follows only when that record differs from the one on the screen or the window lost its picture.
 * Fitting comes before either pass, since the camera's matrix and the canvas sizes feed both.
 * Screenshots reuse the same pass on a temporary software renderer and put the screen's fit back
 * afterwards.
 */
#include "platform/render/render_service.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/render/render_context.h"
#include "platform/render/screen_fit.h"
#include "platform/ui/draw_order.h"

namespace engine {

namespace {

// Clamping first keeps the cast in range, and the added 0.5 rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(clamp01(v) * 255 + 0.5f); }

// Keeps the camera's and the screen canvases' placement and puts it back when it goes, so a
// screenshot of another size leaves the screen's fit as it was.
class FitRestorer {
 public:
  // Must be constructed before the camera or a canvas is refitted, because it saves what it finds
  // at that moment.
  explicit FitRestorer(Camera& camera)
      : camera_(camera),
        orthographicSize_(camera.orthographicSize),
        pixelWidth_(camera.pixelWidth()),
        pixelHeight_(camera.pixelHeight()) {
    for (Canvas* canvas : Canvas::enabledScreenCanvases()) {
      RectTransform* rect = canvas->gameObject().rectTransform();
      if (!rect) continue;
      saved_.push_back({rect, RectTransform{}});
      saved_.back().placement.copyPlacement(*rect);
    }
  }
  ~FitRestorer() {
    camera_.orthographicSize = orthographicSize_;
    camera_.setPixelSize(pixelWidth_, pixelHeight_);
    // A canvas that is gone by now yields null here and is skipped.
    for (auto& [rect, placement] : saved_)
      if (RectTransform* live = rect.get()) live->copyPlacement(placement);
  }
  FitRestorer(const FitRestorer&) = delete;
  FitRestorer& operator=(const FitRestorer&) = delete;

 private:
  struct Saved {
    Ref<RectTransform> rect;
    RectTransform placement;
  };
  Camera& camera_;
  float orthographicSize_;
  int pixelWidth_, pixelHeight_;
  std::vector<Saved> saved_;
};

// Does not touch the service's list of fitted canvases, which therefore still holds once a
// screenshot's fit is undone.
void fitAllScreenCanvases(const Camera& camera) {
  for (Canvas* canvas : Canvas::enabledScreenCanvases())
    if (RectTransform* rect = canvas->gameObject().rectTransform()) fitScreenCanvas(camera, *rect);
}

}  // namespace

void drawStage(const Stage& stage, const Camera* camera, SDL_Renderer* renderer, SDL_Surface* directTarget,
               TextureCache& textures, double time, FrameRecord* record) {
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  if (record) {
    record->clear();
    // The background goes into the record too, so a change of its colour alone causes a redraw.
    record->add(bg);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderClear(renderer);
  }
  if (!camera) return;
  RenderContext context(renderer, directTarget, textures, camera->worldToScreenMatrix(), time, record);
  for (const DrawItem& item : collectDrawOrder(stage)) {
    // A clip is set anew for every item that gets drawn, so one item's clip never carries over to
    // the next.
    if (item.alpha <= 0 || !context.setClip(item.clip)) continue;
    context.setAlpha(item.alpha);
    item.renderable->draw(context);
  }
  if (!record) SDL_RenderSetClipRect(renderer, nullptr);
}

RenderService::RenderService(Stage& stage, std::unique_ptr<Display> display)
    : stage_(stage), display_(std::move(display)) {}

void RenderService::fitToScreen() {
  Camera* camera = Camera::main();
  if (!camera) return;
  const int width = display_->width(), height = display_->height();
  // A new camera or size empties the canvas list, so going from 1920×1080 to 1280×800 refits every
  // enabled canvas below.
  if (camera != fitted_.camera.get() || width != fitted_.width || height != fitted_.height) {
    applyScreenFit(*camera, width, height);
    fitted_ = Fitted{camera, width, height, {}};
  }
  std::erase_if(fitted_.canvases, [](const Ref<Canvas>& c) { return !c; });
  for (Canvas* canvas : Canvas::enabledScreenCanvases()) {
    const bool fitted = std::ranges::any_of(fitted_.canvases, [&](const Ref<Canvas>& c) { return c.get() == canvas; });
    RectTransform* rect = canvas->gameObject().rectTransform();
    // A canvas without a RectTransform is not noted as fitted, so it is tried again on the next
    // call.
    if (fitted || !rect) continue;
    fitScreenCanvas(*camera, *rect);
    fitted_.canvases.emplace_back(canvas);
  }
}

void RenderService::layout() { fitToScreen(); }

void RenderService::render() {
  fitToScreen();
  // Reset ahead of the early returns, so a skipped frame reports false.
  drewFrame_ = false;
  if (!drawFrames) return;
  Camera* camera = Camera::main();
  const double time = stage_.scheduler().clock().time();
  const bool loading = App::current().loading();
  display_->setVsync(!loading);
  // The first frame is never held back; the small tolerance keeps rounding in the clock from
  // delaying a frame that is just due.
  if (loading && anyShown_ && time < lastDrawnAt_ + App::kDisplayInterval - 1e-6) return;
  drawStage(stage_, camera, display_->renderer(), display_->surface(), display_->textures(), time, &next_);
  next_.add({static_cast<float>(display_->width()), static_cast<float>(display_->height())});
  // Asked before the test, not inside it, so that short-circuiting cannot skip the call.
  const bool lostPicture = display_->takePictureLost();
  if (anyShown_ && next_ == shown_ && !lostPicture) return;
  // The old record becomes the buffer that the next recording pass clears and refills.
  std::swap(shown_, next_);
  anyShown_ = true;
  lastDrawnAt_ = time;
  drawStage(stage_, camera, display_->renderer(), display_->surface(), display_->textures(), time);
  display_->present();
  // Reached only for drawn frames, so unchanged frames do not age the cached textures.
  display_->textures().endFrame();
  drewFrame_ = true;
  ++framesDrawn_;
}

SurfacePtr RenderService::capture(int width, int height) {
  SurfacePtr surface = makeSurface(width, height);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer)
    throw std::runtime_error(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
  {
    // Textures belong to one renderer, so the display's cache cannot serve here. The enclosing
    // block destroys this one while its renderer still exists.
    TextureCache textures(renderer);
    Camera* camera = Camera::main();
    std::optional<FitRestorer> restore;
    if (camera) {
      restore.emplace(*camera);
      applyScreenFit(*camera, width, height);
      fitAllScreenCanvases(*camera);
    }
    drawStage(stage_, camera, renderer, surface.get(), textures, stage_.scheduler().clock().time());
    // Makes the renderer carry out its queued drawing, so the pixels are in the surface before it
    // is returned.
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}

void RenderService::saveScreenshot(const std::string& path, int width, int height) {
  const SurfacePtr picture = capture(width, height);
  if (IMG_SavePNG(picture.get(), path.c_str()) != 0)
    throw std::runtime_error("screenshot '" + path + "': cannot write the file (" + IMG_GetError() + ")");
}

}  // namespace engine
