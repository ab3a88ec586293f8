#pragma once
// A resource pack: one zip file of templates, pictures, fonts, texts and sounds (see pack_index.h
// for the layout). Assets are read on first use and kept; the zip file can be closed early while
// what was loaded stays usable.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pack/pack_index.h"
#include "platform/pack/zip_archive.h"
#include "platform/render/sprite.h"

namespace engine {

// Every message starts with "pack '<file>': ".
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pack {
 public:
  // Opens the zip file and reads its table of contents. Throws PackError when the file is missing,
  // not a zip archive, or holds entries that have no place in a pack.
  static std::shared_ptr<Pack> open(const std::string& file);

  const std::string& file() const { return file_; }
  // The file name without folder and extension.
  const std::string& name() const { return name_; }

  bool has(std::string_view name) const { return !index_.kinds(name).empty(); }
  bool has(std::string_view name, AssetKind kind) const;
  std::vector<AssetKind> kinds(std::string_view name) const { return index_.kinds(name); }
  std::vector<std::string> names(AssetKind kind) const { return index_.names(kind); }

  // Throws PackError naming the asset when it is missing, damaged, or the file was released.
  std::vector<std::uint8_t> readBytes(std::string_view name, AssetKind kind) const;
  std::shared_ptr<const Sprite> sprite(std::string_view name);
  std::shared_ptr<const FontFace> font(std::string_view name);
  std::shared_ptr<const nlohmann::json> templateJson(std::string_view name);
  std::string text(std::string_view name);

  // Closes the zip file. With keepLoaded what was read so far stays available; without it the
  // pack forgets it too (those who hold an asset keep it).
  void releaseFile(bool keepLoaded);
  bool fileOpen() const { return zip_ != nullptr; }

 private:
  Pack(std::string file, std::unique_ptr<ZipReader> zip, PackIndex index);
  [[noreturn]] void fail(const std::string& problem) const;
  const std::string& entryOf(std::string_view name, AssetKind kind) const;
  std::shared_ptr<const Sprite> picture(const std::string& entry, std::string_view sprite);

  std::string file_;
  std::string name_;
  std::unique_ptr<ZipReader> zip_;
  PackIndex index_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> pictures_;  // by entry path
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const FontFace>, std::less<>> fonts_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
