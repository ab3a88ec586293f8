#pragma once
// What a pack holds, worked out from its entry paths alone: the first folder gives the asset kind,
// the file name without its extension the asset name.
//   templates/*.json  art/*.png|.jpg (+ optional sidecar art/<same name>.json)  fonts/*.ttf|.ttc|.otf
//   text/*.txt|.json  audio/*.wav|.ogg
// Subfolders only sort files; names are unique per kind across all of them. A sidecar gives the
// picture's nine-slice border and pixels per unit, or cuts several sprites out of it:
//   {"border": [left, bottom, right, top], "pixelsPerUnit": 100, "sprites": {"name": [x, y, w, h]}}
// With "sprites" the picture itself is no sprite; the cuts share its pixels and its sidecar settings.
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace engine {

enum class AssetKind { Template, Sprite, Font, Text, Audio };
inline constexpr AssetKind kAssetKinds[] = {AssetKind::Template, AssetKind::Sprite, AssetKind::Font, AssetKind::Text,
                                            AssetKind::Audio};

const char* kindName(AssetKind kind);

// Where a sprite's pixels come from and how it is drawn.
struct SpriteSource {
  std::string picture;             // entry path of the picture
  std::optional<Rect> cut;         // pixels, x and y from the top-left; the whole picture when empty
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top
  float pixelsPerUnit = 100;
};

class PackIndex {
 public:
  // `paths` are entry paths with '/' separators; `readSidecar` returns a sidecar's text. Throws
  // std::runtime_error naming the entry for paths that have no place in a pack, duplicate names and
  // bad sidecars.
  static PackIndex build(const std::vector<std::string>& paths,
                         const std::function<std::string(const std::string& path)>& readSidecar);

  // Entry path of an asset (for a sprite: of its picture); null when there is none.
  const std::string* entry(AssetKind kind, std::string_view name) const;
  const SpriteSource* sprite(std::string_view name) const;
  std::vector<AssetKind> kinds(std::string_view name) const;
  std::vector<std::string> names(AssetKind kind) const;
  // Entry paths of every picture, sprite sheets included.
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  void add(AssetKind kind, const std::string& name, const std::string& path);

  std::map<std::string, std::string, std::less<>> entries_[std::size(kAssetKinds)];  // name -> entry path
  std::map<std::string, SpriteSource, std::less<>> sprites_;
  std::vector<std::string> pictures_;
};

// Cuts a sprite from its decoded picture; throws std::runtime_error when the cut lies outside it.
std::shared_ptr<Sprite> cutSprite(const std::string& name, const SpriteSource& source,
                                  const std::shared_ptr<const Sprite>& picture);

}  // namespace engine
