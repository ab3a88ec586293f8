/*
 * Sorts entry paths into named assets and later cuts sprites out of decoded pictures. Building
 * takes two passes: the first files each path by folder and extension and sets pictures and
 * sidecars aside, the second joins each picture with its sidecar and registers the resulting
 * sprites. Bad paths, duplicate names and sidecars without a picture stop the build with an
 * exception. Pixel sizes are unknown at that stage, so whether a cut or border fits is checked
 * only when the sprite is cut.
 */
#include "platform/pack/pack_index.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

struct Placed {
  std::string folder;  // first path component
  std::string stem;    // file name without extension
  std::string ext;     // with the dot
  std::string base;    // the path without extension
};

// "art/ui/button.png" gives folder "art", stem "button", ext ".png" and base "art/ui/button". Only
// the last dot counts, so "a.b.png" has the stem "a.b". A leading dot starts no extension, and a
// path without a slash has an empty folder.
Placed place(const std::string& path) {
  Placed p;
  const auto slash = path.find('/');
  p.folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const auto last = path.rfind('/');
  const std::string file = last == std::string::npos ? path : path.substr(last + 1);
  const auto dot = file.rfind('.');
  p.stem = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  p.ext = dot == std::string::npos || dot == 0 ? "" : file.substr(dot);
  p.base = path.substr(0, path.size() - p.ext.size());
  return p;
}

// The comparison is case-sensitive: ".PNG" does not match ".png".
bool oneOf(const std::string& ext, std::initializer_list<const char*> exts) {
  return std::any_of(exts.begin(), exts.end(), [&](const char* e) { return ext == e; });
}

std::runtime_error noPlace(const std::string& path) {
  return std::runtime_error("entry '" + path +
                            "' has no place in a pack (expected templates/*.json, art/*.png|.jpg|.json, "
                            "fonts/*.ttf|.ttc|.otf, text/*.txt|.json or audio/*.wav|.ogg)");
}

bool numbers(const json& v, std::size_t size) {
  return v.is_array() && v.size() == size &&
         std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); });
}

// The settings every sprite of a picture shares, and the cuts of a sprite sheet.
struct Sidecar {
  SpriteSource settings;
  std::map<std::string, Rect> cuts;
  // Set once "sprites" is present. It decides whether cuts holds real rectangles or only a
  // placeholder for the whole picture.
  bool sheet = false;
};

Sidecar parseSidecar(const std::string& path, const std::string& text) {
  const auto bad = [&](const std::string& problem) { return std::runtime_error("sidecar '" + path + "': " + problem); };
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw bad(std::string("not JSON (") + e.what() + ")");
  }
  if (!doc.is_object()) throw bad("expected an object");
  Sidecar out;
  for (const auto& [key, value] : doc.items()) {
    if (key == "border") {
      // numbers() must come first: the comparison with 0 is meant for elements already known to be
      // numbers.
      if (!numbers(value, 4) || std::any_of(value.begin(), value.end(), [](const json& e) { return e < 0; }))
        throw bad("\"border\" must be [left, bottom, right, top], none below 0");
      for (int i = 0; i < 4; ++i) out.settings.border[i] = value[i].get<float>();
    } else if (key == "pixelsPerUnit") {
      if (!value.is_number() || value <= 0) throw bad("\"pixelsPerUnit\" must be a number above 0");
      out.settings.pixelsPerUnit = value.get<float>();
    } else if (key == "sprites") {
      // An empty object is refused because a sheet without cuts would leave its picture with no
      // sprite at all.
      if (!value.is_object() || value.empty()) throw bad("\"sprites\" must map sprite names to [x, y, w, h]");
      out.sheet = true;
      for (const auto& [name, r] : value.items()) {
        if (!numbers(r, 4)) throw bad("sprite '" + name + "' must be [x, y, w, h]");
        // Only the shape is checked here. cutSprite() tests the rectangle against the picture's
        // size.
        out.cuts[name] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
      }
    } else {
      // Refusing unknown keys makes a misspelled setting an error instead of a silently used
      // default.
      throw bad("unknown key \"" + key + "\"");
    }
  }
  return out;
}

}  // namespace

const char* kindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template:
      return "template";
    case AssetKind::Sprite:
      return "sprite";
    case AssetKind::Font:
      return "font";
    case AssetKind::Text:
      return "text";
    case AssetKind::Audio:
      return "audio clip";
  }
  // Reached only for a value outside the enum, as the switch covers every kind.
  return "asset";
}

// The kind's numeric value selects the map, and the array is sized by kAssetKinds. A new kind must
// therefore be added to both the enum and that list, or the index would run past the end.
void PackIndex::add(AssetKind kind, const std::string& name, const std::string& path) {
  auto [it, added] = entries_[static_cast<int>(kind)].emplace(name, path);
  // emplace() leaves the first entry in place, so the message can name both paths. "art/a/ok.png"
  // and "art/b/ok.png" clash this way, since subfolders are not part of the name.
  if (!added)
    throw std::runtime_error(std::string("duplicate ") + kindName(kind) + " name '" + name + "': " + it->second +
                             " and " + path);
}

PackIndex PackIndex::build(const std::vector<std::string>& paths,
                           const std::function<std::string(const std::string& path)>& readSidecar) {
  PackIndex index;
  std::map<std::string, std::string> sidecars;  // base path -> sidecar path
  std::vector<std::pair<Placed, std::string>> pictures;
  for (const std::string& path : paths) {
    if (path.empty() || path.back() == '/') continue;  // folder entries
    const Placed p = place(path);
    if (p.stem.empty()) throw noPlace(path);
    if (p.folder == "templates" && p.ext == ".json") {
      index.add(AssetKind::Template, p.stem, path);
    } else if (p.folder == "art" && p.ext == ".json") {
      // Keyed by the path without extension, so "art/ui/button.json" belongs to
      // "art/ui/button.png" and not to a button in another folder.
      sidecars[p.base] = path;
    } else if (p.folder == "art" && oneOf(p.ext, {".png", ".jpg", ".jpeg"})) {
      // Held back until all paths are seen, because a picture's sidecar may come later in the
      // list.
      pictures.emplace_back(p, path);
    } else if (p.folder == "fonts" && oneOf(p.ext, {".ttf", ".ttc", ".otf"})) {
      index.add(AssetKind::Font, p.stem, path);
    } else if (p.folder == "text" && oneOf(p.ext, {".txt", ".json"})) {
      index.add(AssetKind::Text, p.stem, path);
    } else if (p.folder == "audio" && oneOf(p.ext, {".wav", ".ogg"})) {
      index.add(AssetKind::Audio, p.stem, path);
    } else {
      throw noPlace(path);
    }
  }
  for (const auto& [placed, path] : pictures) {
    index.pictures_.push_back(path);
    Sidecar sidecar;
    if (auto it = sidecars.find(placed.base); it != sidecars.end()) {
      sidecar = parseSidecar(it->second, readSidecar(it->second));
      // Matched sidecars are removed, so what remains after the loop has no picture.
      sidecars.erase(it);
    }
    sidecar.settings.picture = path;
    // A plain picture becomes one sprite under its own file name. The empty rectangle only gives
    // the loop below an element to visit and is never stored as a cut.
    if (!sidecar.sheet) sidecar.cuts.emplace(placed.stem, Rect{});
    for (const auto& [name, rect] : sidecar.cuts) {
      index.add(AssetKind::Sprite, name, path);
      // Each sprite gets its own copy of the shared settings, and the reference then lets the cut
      // be set on the stored copy.
      SpriteSource& source = index.sprites_[name] = sidecar.settings;
      if (sidecar.sheet) source.cut = rect;
    }
  }
  if (!sidecars.empty())
    throw std::runtime_error("sidecar '" + sidecars.begin()->second + "' has no picture " + sidecars.begin()->first +
                             ".png");
  return index;
}

// The pointer refers into the index's map, so it must not outlive the index.
const std::string* PackIndex::entry(AssetKind kind, std::string_view name) const {
  const auto& entries = entries_[static_cast<int>(kind)];
  auto it = entries.find(name);
  return it == entries.end() ? nullptr : &it->second;
}

const SpriteSource* PackIndex::sprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

// One name may serve several kinds: a template and a sprite both called "shop" give both, in the
// order of kAssetKinds. An unknown name gives an empty list.
std::vector<AssetKind> PackIndex::kinds(std::string_view name) const {
  std::vector<AssetKind> out;
  for (AssetKind kind : kAssetKinds)
    if (entry(kind, name)) out.push_back(kind);
  return out;
}

// Names come out sorted, since they are read from an ordered map.
std::vector<std::string> PackIndex::names(AssetKind kind) const {
  std::vector<std::string> out;
  for (const auto& [name, path] : entries_[static_cast<int>(kind)]) out.push_back(name);
  return out;
}

std::shared_ptr<Sprite> cutSprite(const std::string& name, const SpriteSource& source,
                                  const std::shared_ptr<const Sprite>& picture) {
  const Rect whole = picture->rect;
  // Without a cut the whole picture is used, and it passes through the same checks.
  const Rect r = source.cut.value_or(whole);
  // Touching the far edge is allowed. In a picture 64 wide, x = 48 with width 16 ends at 64 and
  // fits, while width 17 ends at 65 and throws.
  if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > whole.width || r.yMax() > whole.height)
    throw std::runtime_error("sprite '" + name + "' [" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) +
                             ", " + std::to_string(int(r.width)) + ", " + std::to_string(int(r.height)) +
                             "] lies outside its picture " + source.picture + " (" + std::to_string(int(whole.width)) +
                             "x" + std::to_string(int(whole.height)) + ")");
  const float* b = source.border;
  // Opposite borders may meet but not overlap: left 8 and right 8 fit a sprite 16 wide and fail at
  // 15.
  if (b[0] + b[2] > r.width || b[1] + b[3] > r.height)
    throw std::runtime_error("sprite '" + name + "': border is wider than the sprite");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->pixels = picture->pixels;
  sprite->rect = r;
  sprite->borderLeft = b[0];
  sprite->borderBottom = b[1];
  sprite->borderRight = b[2];
  sprite->borderTop = b[3];
  sprite->pixelsPerUnit = source.pixelsPerUnit;
  return sprite;
}

}  // namespace engine
