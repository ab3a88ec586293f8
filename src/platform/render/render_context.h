#pragma once
// What drawables draw with: the renderer of the current output and its textures, the
// world-to-screen mapping, the alpha and clip set by the draw walk, and the time that animated
// materials follow. Drawables describe rectangles and triangles in their own local space and hand
// over their local-to-world matrix. On a software target in memory, upright rectangles are drawn
// straight into its pixels; triangles always go through the renderer. A context that writes a
// FrameRecord draws nothing: it only notes what would be drawn.
#include <SDL.h>

#include <optional>
#include <span>

#include "platform/math.h"
#include "platform/render/frame_record.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/renderable.h"

namespace engine {

// How pixels are coloured: a tint (times the context's alpha) and an interface material.
struct Paint {
  Color color = Color::white();
  Material material;
};

// A rectangle of a surface drawn onto a local rectangle.
struct Quad {
  Rect local;   // where, in local space
  Rect source;  // which pixels of the surface, x and y from its top-left corner
  bool flipX = false;
  bool flipY = false;
  bool pixelExact = false;  // keep the source's pixel size, placed on whole pixels (sharp text)
};

// One corner of a triangle: a local position and the surface pixel it shows.
struct MeshVertex {
  Vector2 local;
  Vector2 source;
};

// How long a Dissolve takes from its start to nothing, seconds.
inline constexpr double kDissolveSeconds = 1.0;

class RenderContext {
 public:
  // `directTarget`: the surface a software renderer draws into, or null. With a `record`, draws
  // only note themselves there.
  RenderContext(SDL_Renderer* renderer, SDL_Surface* directTarget, TextureCache& textures,
                const Affine2D& worldToScreen, double time, FrameRecord* record = nullptr);

  SDL_Renderer* renderer() const { return renderer_; }
  const Affine2D& worldToScreen() const { return worldToScreen_; }
  float pixelsPerWorldUnit() const;
  double time() const { return time_; }

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  // Clips the following draws to a world rectangle (axis-aligned), or stops clipping. Returns
  // false when the clip leaves nothing visible.
  bool setClip(const std::optional<Rect>& worldClip);

  // A plain rectangle of the paint's colour (the material's texture effects do not apply).
  void fill(const Affine2D& toWorld, const Rect& local, const Paint& paint);
  void draw(const SurfacePtr& pixels, const Affine2D& toWorld, const Quad& quad, const Paint& paint);
  // Triangles, three vertices each; without pixels they are filled with the paint's colour.
  void drawMesh(const SurfacePtr& pixels, const Affine2D& toWorld, std::span<const MeshVertex> triangles,
                const Paint& paint);

 private:
  struct Resolved {
    CachedTexture* picture = nullptr;
    SDL_Color color{};
    bool visible = false;
  };
  Resolved resolve(const SurfacePtr& pixels, const Paint& paint);
  // With a record: notes one draw (its kind, picture, placement, resolved colour and clip) and
  // returns true, so that the caller draws nothing.
  bool recorded(float kind, const SurfacePtr& pixels, const Affine2D& toWorld, const Paint& paint,
                std::span<const float> shape);
  // Sets the renderer's (or the texture's) colour, alpha and blending; false when the picture's
  // texture cannot be made.
  bool prepareRenderer(const Resolved& r, SDL_Texture*& texture);
  // The clip in target pixels for the direct path.
  SDL_Rect directClip() const;
  // Lets the renderer finish queued work before pixels are written directly, keeping the order.
  void beforeDirect();

  SDL_Renderer* renderer_;
  SDL_Surface* directTarget_;
  FrameRecord* record_;
  bool rendererPending_ = false;
  TextureCache& textures_;
  Affine2D worldToScreen_;
  double time_;
  bool software_ = false;
  float alpha_ = 1;
  std::optional<SDL_Rect> clip_;
};

}  // namespace engine
