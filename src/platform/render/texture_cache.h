#pragma once
// The textures of one renderer, made lazily from surfaces (sprites, rasterised text) and kept
// while the surface lives. Derived pictures of the interface materials are cached beside them:
// the grey copy like a plain picture, dissolve steps only while they are in use. Software targets
// draw most pictures straight from their pixels and ask for a texture only when they need one.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace engine {

// Which picture of a surface: as it is, grey, or one step of the dissolve mask.
struct TextureVariant {
  enum class Kind : std::uint8_t { Plain, Grey, Dissolve };
  static constexpr int kDissolveSteps = 16;

  Kind kind = Kind::Plain;
  int step = 0;  // Dissolve: pixels with noise below step / kDissolveSteps are gone
  friend bool operator==(TextureVariant, TextureVariant) = default;
};

struct CachedTexture {
  SDL_Surface* pixels = nullptr;   // the picture in this variant (the source itself when plain)
  SurfacePtr derived;              // owns the grey or dissolve picture
  SDL_Texture* texture = nullptr;  // made on the first TextureCache::texture()
  bool opaque = false;             // every pixel opaque: may draw without blending
  bool failed = false;             // the renderer could not make the texture

  // Whether every pixel of a region is opaque, remembered for the few regions a picture is drawn
  // from (nine-slice pieces, sprites of a sheet).
  bool opaqueRegion(const SDL_Rect& region);

 private:
  static constexpr std::size_t kRegionsKept = 32;
  std::vector<std::pair<SDL_Rect, bool>> regions_;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();  // destroys the textures; the renderer must still exist
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture of `surface` in the given variant, made on first use.
  CachedTexture* get(const SurfacePtr& surface, TextureVariant variant = {});
  // Its texture, made on first use; null when the renderer cannot make it (logged once).
  SDL_Texture* texture(CachedTexture& cached);

  // Frees textures whose surface is gone and dissolve steps unused for a while. Once per frame.
  void endFrame();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    const SDL_Surface* surface;
    TextureVariant variant;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<SDL_Surface> source;
    CachedTexture texture;
    std::uint64_t lastUsed = 0;
  };

  void release(Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
