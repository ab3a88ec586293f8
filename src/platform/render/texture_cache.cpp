/*
 * Keeps one entry for each pair of surface and variant, and fills it in two steps. get() finds or
 * builds the entry's pixels and stamps it with the current frame; texture() uploads those pixels
 * to the renderer when first asked. endFrame() advances the frame counter and drops entries whose
 * surface has died or whose dissolve step has lain idle. Pointers from get() must therefore not be
 * kept across endFrame().
 */
#include "platform/render/texture_cache.h"

#include <functional>

#include "platform/log.h"
#include "platform/render/surface_effects.h"

namespace engine {

namespace {
// Dissolve steps are short-lived: a second without use frees them.
constexpr std::uint64_t kDissolveKeepFrames = 60;
}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& k) const {
  const auto variant = static_cast<std::size_t>(k.variant.kind) * 131 + static_cast<std::size_t>(k.variant.step);
  return std::hash<const void*>()(k.surface) ^ (variant * 0x9e3779b97f4a7c15ull);
}

bool CachedTexture::opaqueRegion(const SDL_Rect& region) {
  if (opaque) return true;
  for (const auto& [known, isOpaqueThere] : regions_)
    if (SDL_RectEquals(&known, &region)) return isOpaqueThere;
  if (regions_.size() == kRegionsKept) regions_.clear();  // changing fills: start over
  // The answer is stored and not checked again, so the pixels must not change while it is
  // remembered.
  regions_.emplace_back(region, isOpaque(*pixels, &region));
  return regions_.back().second;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) release(entry);
}

void TextureCache::release(Entry& entry) {
  if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
  entry.texture.texture = nullptr;
}

CachedTexture* TextureCache::get(const SurfacePtr& surface, TextureVariant variant) {
  if (!surface) return nullptr;
  auto [it, added] = entries_.try_emplace(Key{surface.get(), variant});
  Entry& entry = it->second;
  // A surface that died may leave its address to a new one: the weak handle tells them apart.
  const bool sameSurface = !entry.source.owner_before(surface) && !surface.owner_before(entry.source);
  if (added || !sameSurface) {
    // The texture is a raw pointer, so it has to be destroyed before the assignment below
    // overwrites it.
    release(entry);
    entry.source = surface;
    entry.texture = CachedTexture{};
    // Step 4 of 16 gives a threshold of 0.25.
    const float threshold = static_cast<float>(variant.step) / TextureVariant::kDissolveSteps;
    if (variant.kind == TextureVariant::Kind::Grey) entry.texture.derived = greyCopy(*surface);
    if (variant.kind == TextureVariant::Kind::Dissolve) entry.texture.derived = dissolveCopy(*surface, threshold);
    entry.texture.pixels = entry.texture.derived ? entry.texture.derived.get() : surface.get();
    entry.texture.opaque = isOpaque(*entry.texture.pixels);
  }
  entry.lastUsed = frame_;
  return &entry.texture;
}

SDL_Texture* TextureCache::texture(CachedTexture& cached) {
  // A failure sticks to the entry: later calls return null without another attempt or log line,
  // until the entry is rebuilt.
  if (cached.texture || cached.failed) return cached.texture;
  SDL_Surface& pixels = *cached.pixels;
  cached.texture = SDL_CreateTextureFromSurface(renderer_, &pixels);
  if (!cached.texture) {
    cached.failed = true;
    Log::error("drawing: cannot make a texture of a " + std::to_string(pixels.w) + "×" + std::to_string(pixels.h) +
               " picture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
  return cached.texture;
}

void TextureCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    // Plain and grey entries do not age out. A dissolve step last used in frame 10 goes when
    // frame_ reaches 71, the first difference above 60.
    const bool unusedStep =
        it->first.variant.kind == TextureVariant::Kind::Dissolve && frame_ - entry.lastUsed > kDissolveKeepFrames;
    if (!entry.source.expired() && !unusedStep) {
      ++it;
      continue;
    }
    // Erasing an entry does not destroy its texture, so release() comes first.
    release(entry);
    it = entries_.erase(it);
  }
}

}  // namespace engine
