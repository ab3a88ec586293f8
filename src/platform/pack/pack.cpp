/*
 * Serves the assets of one zip archive by name. Sprites, fonts, templates and texts are looked up
 * in their own cache first, then in the index, and only then read from the archive, so what is
 * cached survives the closing of the file while other loads fail. Fonts stored as they are take
 * another path: they are mapped from the file and shared between packs through a table of weak
 * references. Errors are rethrown as PackError with the pack's path in front.
 */
#include "platform/pack/pack.h"

#include <compare>
#include <filesystem>

#include "platform/pack/mapped_range.h"
#include "platform/render/font_cache.h"

namespace engine {

namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Faces mapped from pack files, shared by every pack opened on the same file (the launch scene and
// the boot both open the interface pack): one check, one mapping and one open font per face. A
// file written anew (another size or time) is another file.
struct MappedFaceKey {
  std::string file, entry;
  std::uintmax_t size;
  std::int64_t writeTime;
  // Orders by file, entry, size and time, as a map key needs. Paths compare as spelled, so two
  // spellings of one file count as two files.
  auto operator<=>(const MappedFaceKey&) const = default;
};

// Gives the slot for a face, empty when no living face is known; the caller fills it. An empty or
// expired slot is erased by the next call, so the reference must be used before then.
std::weak_ptr<const FontFace>& mappedFace(const std::string& file, const std::string& entry) {
  static std::map<MappedFaceKey, std::weak_ptr<const FontFace>> faces;
  std::erase_if(faces, [](const auto& known) { return known.second.expired(); });
  const auto writeTime = static_cast<std::int64_t>(std::filesystem::last_write_time(file).time_since_epoch().count());
  return faces[{file, entry, std::filesystem::file_size(file), writeTime}];
}

}  // namespace

std::shared_ptr<Pack> Pack::open(const std::string& file) {
  try {
    auto zip = std::make_unique<ZipReader>(file);
    // Building the index may read entries through the callback, so the reader is handed to the
    // Pack only afterwards.
    PackIndex index =
        PackIndex::build(zip->entryNames(), [&](const std::string& path) { return asText(zip->read(path)); });
    return std::shared_ptr<Pack>(new Pack(file, std::move(zip), std::move(index)));
  } catch (const std::runtime_error& e) {
    throw PackError("pack '" + file + "': " + e.what());
  }
}

// name_ is computed from file_, not from the moved parameter, so file_ must stay declared before
// it. "packs/ui.zip" gives the name "ui".
Pack::Pack(std::string file, std::unique_ptr<ZipReader> zip, PackIndex index)
    : file_(std::move(file)),
      name_(std::filesystem::path(file_).stem().string()),
      zip_(std::move(zip)),
      index_(std::move(index)) {}

void Pack::fail(const std::string& problem) const { throw PackError("pack '" + file_ + "': " + problem); }

bool Pack::has(std::string_view name, AssetKind kind) const { return index_.entry(kind, name) != nullptr; }

const std::string& Pack::entryOf(std::string_view name, AssetKind kind) const {
  const std::string* entry = index_.entry(kind, name);
  if (!entry) fail(std::string("no ") + kindName(kind) + " '" + std::string(name) + "'");
  return *entry;
}

std::vector<std::uint8_t> Pack::readBytes(std::string_view name, AssetKind kind) const {
  const std::string& entry = entryOf(name, kind);
  // Checked after entryOf, so an unknown name is still reported as missing once the file is
  // released.
  if (!zip_)
    fail(std::string(kindName(kind)) + " '" + std::string(name) + "' was not loaded before the file was released");
  try {
    return zip_->read(entry);
  } catch (const std::runtime_error& e) {
    fail(e.what());
  }
}

// Cached by entry path, so sprites cut from the same picture decode it once. The sprite's name
// serves only the message about a released file.
std::shared_ptr<const Sprite> Pack::picture(const std::string& entry, std::string_view sprite) {
  if (auto it = pictures_.find(entry); it != pictures_.end()) return it->second;
  if (!zip_) fail("sprite '" + std::string(sprite) + "' was not loaded before the file was released");
  try {
    // The right side is evaluated before the map makes its slot, so a failed decode leaves no null
    // picture to be found next time. The other caches rely on the same order.
    return pictures_[entry] = decodeSprite(entry, zip_->read(entry));
  } catch (const std::runtime_error& e) {
    fail(e.what());
  }
}

std::shared_ptr<const Sprite> Pack::sprite(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  const SpriteSource* source = index_.sprite(name);
  if (!source) fail("no sprite '" + std::string(name) + "'");
  try {
    return sprites_[std::string(name)] = cutSprite(std::string(name), *source, picture(source->picture, name));
  } catch (const PackError&) {
    // An error from picture() already carries the pack's path. PackError is itself a
    // runtime_error, so without this earlier catch the prefix would be added twice.
    throw;
  } catch (const std::runtime_error& e) {
    fail(e.what());
  }
}

std::shared_ptr<const FontFace> Pack::font(std::string_view name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  const std::string& entry = entryOf(name, AssetKind::Font);
  if (!zip_) fail("font '" + std::string(name) + "' was not loaded before the file was released");
  auto face = std::make_shared<FontFace>();
  face->name = std::string(name);
  try {
    // A font stored as it is stays in the file, mapped: texts read only the glyphs they show.
    std::weak_ptr<const FontFace>* known = nullptr;
    if (const auto range = zip_->storedRange(entry)) {
      known = &mappedFace(file_, entry);
      // A face still held elsewhere is taken as it is, without a second check or mapping.
      if (auto shared = known->lock()) return fonts_[std::string(name)] = shared;
      // Mapped bytes do not pass through the reader's read(), so the entry is checked here before
      // it is used.
      zip_->check(entry);
      auto mapping = MappedRange::map(file_, range->offset, range->size);
      face->mapped = mapping->bytes();
      // The bytes are a view into the mapping, so the face owns the mapping too. The mapping does
      // not need the zip reader, which lets the font outlive releaseFile.
      face->mapping = std::move(mapping);
    } else {
      face->bytes = std::make_shared<const std::vector<std::uint8_t>>(zip_->read(entry));
    }
    FontCache::instance().check(*face);
    // Recorded only after the font check, so a face that fails is not shared. The table's
    // reference is weak and keeps no face alive.
    if (known) *known = face;
  } catch (const std::runtime_error& e) {  // also the file system's errors
    fail(entry + ": " + e.what());
  }
  return fonts_[std::string(name)] = face;
}

std::shared_ptr<const nlohmann::json> Pack::templateJson(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  // Read outside the try, as its errors are finished PackErrors; only the parser's own exceptions
  // need wrapping below.
  const std::vector<std::uint8_t> bytes = readBytes(name, AssetKind::Template);
  try {
    return templates_[std::string(name)] = std::make_shared<const nlohmann::json>(nlohmann::json::parse(bytes));
  } catch (const nlohmann::json::exception& e) {
    fail("template " + entryOf(name, AssetKind::Template) + " is not JSON (" + e.what() + ")");
  }
}

std::string Pack::text(std::string_view name) {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  return texts_[std::string(name)] = asText(readBytes(name, AssetKind::Text));
}

// The index stays in both cases, so has() and names() still answer for assets that can no longer
// be loaded.
void Pack::releaseFile(bool keepLoaded) {
  zip_.reset();
  if (keepLoaded) return;
  pictures_.clear();
  sprites_.clear();
  fonts_.clear();
  templates_.clear();
  texts_.clear();
}

}  // namespace engine
