/*
 * Draws fills, sprite quads and triangle meshes given in local space, or writes them to a
 * FrameRecord when one is set. A draw resolves its paint to a picture variant and a byte colour,
 * drops out if nothing would show, and is mapped through worldToScreen_. Axis-aligned shapes snap
 * to whole pixels and are written straight into the target surface where possible, otherwise
 * through the SDL renderer; turned shapes go through drawMesh. Both routes can reach the same
 * surface, so rendererPending_ tracks queued renderer work that must be flushed before a direct
 * write.
 */
#include "platform/render/render_context.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/software_blit.h"

namespace engine {

namespace {

// Clamping first keeps the product within 0 to 255, so the cast cannot wrap; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); }

// Halves go up on both sides of zero (-0.5 gives 0, where lround gives -1), so snapping does not
// change at the screen's edge.
int roundEdge(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// Rectangles on whole pixels by their edges, so neighbours share an edge without gaps or overlap.
SDL_Rect pixelRect(float x0, float y0, float x1, float y1) {
  // The width comes from the rounded edges and is not rounded itself: 0 to 10.4 gives 10 pixels,
  // and its neighbour from 10.4 to 20.8 starts at 10 and gets 11.
  const int l = roundEdge(x0), t = roundEdge(y0);
  return {l, t, roundEdge(x1) - l, roundEdge(y1) - t};
}

bool axisAligned(const Affine2D& m) {
  // The tolerance grows with the scale. A quarter turn has a and d near zero, so it fails the test
  // and is drawn as a mesh.
  const float scale = std::abs(m.a) + std::abs(m.d);
  return std::abs(m.b) <= 1e-5f * scale && std::abs(m.c) <= 1e-5f * scale;
}

// Dissolve progress from 0 (whole) to 1 (gone).
float dissolveProgress(const Material& m, double now) {
  return clamp01(static_cast<float>((now - m.onEnableTime) / kDissolveSeconds));
}

SDL_Vertex screenVertex(const Affine2D& m, Vector2 local, SDL_Color color, Vector2 uv) {
  const Vector2 p = m.apply(local);
  return {{p.x, p.y}, color, {uv.x, uv.y}};
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, SDL_Surface* directTarget, TextureCache& textures,
                             const Affine2D& worldToScreen, double time, FrameRecord* record)
    : renderer_(renderer),
      directTarget_(directTarget),
      record_(record),
      textures_(textures),
      worldToScreen_(worldToScreen),
      time_(time) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Counted as pending from the start, so the first direct write flushes the clear; run later, it
  // would wipe what had been written directly.
  rendererPending_ = directTarget_ != nullptr;  // the frame's clear
}

float RenderContext::pixelsPerWorldUnit() const { return std::hypot(worldToScreen_.a, worldToScreen_.b); }

// False means the clip covers no whole pixel. The former clip then stays in force, so the caller
// has to skip its draws.
bool RenderContext::setClip(const std::optional<Rect>& worldClip) {
  std::optional<SDL_Rect> wanted;
  if (worldClip) {
    const Vector2 a = worldToScreen_.apply({worldClip->x, worldClip->y});
    const Vector2 b = worldToScreen_.apply({worldClip->xMax(), worldClip->yMax()});
    wanted = pixelRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    if (wanted->w <= 0 || wanted->h <= 0) return false;
  }
  const bool same =
      wanted.has_value() == clip_.has_value() && (!wanted || SDL_RectEquals(&*wanted, &*clip_) == SDL_TRUE);
  // While recording, the renderer is left alone, but clip_ is still kept because recorded writes
  // it down.
  if (!same && !record_) SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
  clip_ = wanted;
  return true;
}

SDL_Rect RenderContext::directClip() const {
  return clip_ ? *clip_ : SDL_Rect{0, 0, directTarget_->w, directTarget_->h};
}

void RenderContext::beforeDirect() {
  if (!rendererPending_) return;
  // SDL queues renderer commands while direct writes land at once; without the flush, earlier
  // draws could end up on top of later ones.
  SDL_RenderFlush(renderer_);
  rendererPending_ = false;
}

RenderContext::Resolved RenderContext::resolve(const SurfacePtr& pixels, const Paint& paint) {
  Resolved r;
  Color c = paint.color;
  TextureVariant variant;
  switch (paint.material.mode) {
    case Material::Mode::Grey:
      variant.kind = TextureVariant::Kind::Grey;
      // A fill has no picture to turn grey, so its colour is weighed into one brightness: pure red
      // becomes 0.299 in all three channels.
      if (!pixels) c.r = c.g = c.b = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      break;
    case Material::Mode::Dissolve: {
      const float progress = dissolveProgress(paint.material, time_);
      if (progress >= 1) return r;
      // Progress is below 1 here, so the step stays below kDissolveSteps, and a dissolve asks the
      // cache for a limited number of variants. Step 0 uses the whole picture.
      const int step = static_cast<int>(progress * TextureVariant::kDissolveSteps);
      if (step > 0) variant = {TextureVariant::Kind::Dissolve, step};
      // A fill has no pixels to take away, so it fades out instead.
      if (!pixels) c.a *= 1 - progress;
      break;
    }
    case Material::Mode::Normal:
    case Material::Mode::SectorFill:
    case Material::Mode::GrowFill:
      break;
  }
  c.a *= alpha_;
  r.color = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  // Tested after rounding to a byte, so an alpha below about 0.002 counts as invisible too.
  if (r.color.a == 0) return r;
  // Recording needs only the source picture, so no variant is fetched for it.
  if (pixels && !record_) r.picture = textures_.get(pixels, variant);
  r.visible = true;
  return r;
}

// Returns true whenever a record is set, even if nothing visible was written, so that the caller
// stops before drawing. The kinds passed in are 0 for a fill, 1 for a quad and 2 for a mesh.
bool RenderContext::recorded(float kind, const SurfacePtr& pixels, const Affine2D& toWorld, const Paint& paint,
                             std::span<const float> shape) {
  if (!record_) return false;
  const Resolved r = resolve(pixels, paint);
  if (!r.visible) return true;
  const Material& material = paint.material;
  // The exact progress is written and not the step, so records taken at different moments of a
  // dissolve differ.
  const float dissolve = material.mode == Material::Mode::Dissolve ? dissolveProgress(material, time_) : 0;
  record_->add({kind, static_cast<float>(material.mode), dissolve, static_cast<float>(r.color.r),
                static_cast<float>(r.color.g), static_cast<float>(r.color.b), static_cast<float>(r.color.a)});
  record_->addPicture(pixels);
  record_->add(worldToScreen_ * toWorld);
  record_->add(shape);
  // Stands for no clip. It cannot be mistaken for a real one, since setClip refuses sides of zero
  // or less.
  const SDL_Rect clip = clip_.value_or(SDL_Rect{0, 0, -1, -1});
  record_->add({static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                static_cast<float>(clip.h)});
  return true;
}

bool RenderContext::prepareRenderer(const Resolved& r, SDL_Texture*& texture) {
  rendererPending_ = true;
  texture = nullptr;
  if (!r.picture) {
    SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
    SDL_SetRenderDrawBlendMode(renderer_, r.color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return true;
  }
  texture = textures_.texture(*r.picture);
  if (!texture) return false;
  // An opaque picture at full alpha covers what is beneath it, so it can be copied without
  // blending.
  const bool blend = r.color.a < 255 || !r.picture->opaque;
  SDL_SetTextureColorMod(texture, r.color.r, r.color.g, r.color.b);
  SDL_SetTextureAlphaMod(texture, r.color.a);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return true;
}

void RenderContext::fill(const Affine2D& toWorld, const Rect& local, const Paint& paint) {
  if (recorded(0, nullptr, toWorld, paint, std::array{local.x, local.y, local.width, local.height})) return;
  const Resolved r = resolve(nullptr, paint);
  if (!r.visible) return;
  const Affine2D m = worldToScreen_ * toWorld;
  if (!axisAligned(m)) {
    const std::array<MeshVertex, 6> quad{{{{local.x, local.y}, {}},
                                          {{local.xMax(), local.y}, {}},
                                          {{local.xMax(), local.yMax()}, {}},
                                          {{local.x, local.y}, {}},
                                          {{local.xMax(), local.yMax()}, {}},
                                          {{local.x, local.yMax()}, {}}}};
    drawMesh(nullptr, toWorld, quad, paint);
    return;
  }
  // Two opposite corners are enough because the matrix is axis-aligned; min and max put them in
  // order when an axis is mirrored.
  const Vector2 a = m.apply({local.x, local.y}), b = m.apply({local.xMax(), local.yMax()});
  const SDL_Rect dst = pixelRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  if (dst.w <= 0 || dst.h <= 0) return;
  if (directTarget_) {
    beforeDirect();
    fillDirect(*directTarget_, dst, r.color, directClip());
    return;
  }
  SDL_Texture* none = nullptr;
  prepareRenderer(r, none);
  SDL_RenderFillRect(renderer_, &dst);
}

void RenderContext::draw(const SurfacePtr& pixels, const Affine2D& toWorld, const Quad& quad, const Paint& paint) {
  if (!pixels) return fill(toWorld, quad.local, paint);
  const Rect& l = quad.local;
  const Rect& s = quad.source;
  if (recorded(1, pixels, toWorld, paint,
               std::array{l.x, l.y, l.width, l.height, s.x, s.y, s.width, s.height,
                          static_cast<float>(quad.flipX), static_cast<float>(quad.flipY),
                          static_cast<float>(quad.pixelExact)}))
    return;
  const Affine2D m = worldToScreen_ * toWorld;
  if (!axisAligned(m)) {
    const float u0 = quad.flipX ? s.xMax() : s.x, u1 = quad.flipX ? s.x : s.xMax();
    // Local y grows upwards but picture rows run downwards, so the quad's bottom takes the larger
    // source y unless flipped.
    const float vTop = quad.flipY ? s.yMax() : s.y, vBottom = quad.flipY ? s.y : s.yMax();
    const std::array<MeshVertex, 6> mesh{{{{l.x, l.y}, {u0, vBottom}},
                                          {{l.xMax(), l.y}, {u1, vBottom}},
                                          {{l.xMax(), l.yMax()}, {u1, vTop}},
                                          {{l.x, l.y}, {u0, vBottom}},
                                          {{l.xMax(), l.yMax()}, {u1, vTop}},
                                          {{l.x, l.yMax()}, {u0, vTop}}}};
    drawMesh(pixels, toWorld, mesh, paint);
    return;
  }
  const Resolved r = resolve(pixels, paint);
  if (!r.visible) return;
  // Local y grows upwards, screen y downwards: the local top edge is the smaller screen y.
  const Vector2 topLeft = m.apply({l.x, l.yMax()}), bottomRight = m.apply({l.xMax(), l.y});
  // A matrix that mirrors an axis swaps the corners, and together with the quad's own flip the two
  // cancel out.
  const bool flipX = quad.flipX != (topLeft.x > bottomRight.x);
  const bool flipY = quad.flipY != (topLeft.y > bottomRight.y);
  const float x0 = std::min(topLeft.x, bottomRight.x), x1 = std::max(topLeft.x, bottomRight.x);
  const float y0 = std::min(topLeft.y, bottomRight.y), y1 = std::max(topLeft.y, bottomRight.y);
  const SDL_Rect src = pixelRect(s.x, s.y, s.xMax(), s.yMax());
  SDL_Rect dst = pixelRect(x0, y0, x1, y1);
  // Keeps one picture pixel to one screen pixel: a 10-pixel source placed from 10.4 to 20.8 stays
  // 10 wide, where edge rounding would stretch it to 11.
  if (quad.pixelExact) dst = {roundEdge(x0), roundEdge(y0), src.w, src.h};
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  if (directTarget_ && canDrawDirectly(*r.picture->pixels, *directTarget_)) {
    beforeDirect();
    blitDirect(*r.picture->pixels, *directTarget_, {src, dst, flipX, flipY, r.color, r.picture->opaqueRegion(src)},
               directClip());
    return;
  }
  SDL_Texture* texture = nullptr;
  if (!prepareRenderer(r, texture)) return;
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer_, texture, &src, &dst);
  else
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::drawMesh(const SurfacePtr& pixels, const Affine2D& toWorld, std::span<const MeshVertex> triangles,
                             const Paint& paint) {
  if (record_) {
    std::vector<float> shape;
    shape.reserve(triangles.size() * 4);
    for (const MeshVertex& v : triangles) shape.insert(shape.end(), {v.local.x, v.local.y, v.source.x, v.source.y});
    recorded(2, pixels, toWorld, paint, shape);
    return;
  }
  const Resolved r = resolve(pixels, paint);
  if (!r.visible || triangles.empty()) return;
  SDL_Texture* texture = nullptr;
  if (!prepareRenderer(r, texture)) return;
  const Affine2D m = worldToScreen_ * toWorld;
  // Mesh source positions are in picture pixels, while SDL_RenderGeometry wants fractions: x 16 in
  // a picture 64 wide becomes 0.25.
  const float iw = r.picture ? 1.0f / static_cast<float>(r.picture->pixels->w) : 0;
  const float ih = r.picture ? 1.0f / static_cast<float>(r.picture->pixels->h) : 0;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const MeshVertex& v : triangles)
    vertices.push_back(screenVertex(m, v.local, r.color, {v.source.x * iw, v.source.y * ih}));
  if (texture) {
    // prepareRenderer has put the tint on the texture. Left there, it would apply twice, and a
    // channel of 128 would come out near 64.
    SDL_SetTextureColorMod(texture, 255, 255, 255);  // the vertex colours tint
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // The software renderer turns two triangles that make a screen-aligned rectangle into a
  // rectangle copy and loses a quarter-turned texture's orientation: give it one triangle a call.
  const int batch = software_ ? 3 : static_cast<int>(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); i += static_cast<std::size_t>(batch))
    SDL_RenderGeometry(renderer_, texture, vertices.data() + i, batch, nullptr, 0);
}

}  // namespace engine
