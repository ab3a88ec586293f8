/*
 * Turns a folder into a pack file: it gathers the files, indexes their paths with the same
 * PackIndex that Pack uses, tries out the templates and sprites, and only then writes the zip. One
 * map from entry path to source file feeds every step, and being sorted it fixes the order of the
 * entries whatever order the folder is listed in. The archive is written under a temporary name
 * and renamed last, so bad input leaves an existing pack in place.
 */
#include "platform/pack/pack_builder.h"

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/pack/pack_index.h"
#include "platform/pack/zip_archive.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // For a line of blanks alone, first is npos and substr would throw.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Entry path -> file it comes from.
using Sources = std::map<std::string, fs::path>;

// Splits at the first blank only, so a path may hold spaces: "title /usr/Title Bold.ttf" becomes
// the entry "fonts/title.ttf". Skipped lines still count towards the number in messages.
void addListedFonts(const fs::path& list, Sources& sources) {
  std::ifstream in(list);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto bad = [&](const std::string& problem) {
      return std::runtime_error(list.filename().string() + " line " + std::to_string(number) + ": " + problem);
    };
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto gap = line.find_first_of(" \t");
    if (gap == std::string::npos) throw bad("expected \"name /path/to/font\"");
    const std::string name = line.substr(0, gap);
    const fs::path file = trim(line.substr(gap));
    if (!fs::is_regular_file(file)) throw bad("font file " + file.string() + " not found");
    const std::string entry = "fonts/" + name + file.extension().string();
    // emplace does not replace, so a clash with a file of the folder or an earlier line is
    // reported instead of one font hiding the other.
    if (!sources.emplace(entry, file).second) throw bad("font '" + name + "' is already in the pack");
  }
}

Sources collect(const fs::path& dir) {
  Sources sources;
  for (const auto& item : fs::recursive_directory_iterator(dir)) {
    if (!item.is_regular_file()) continue;
    // The generic form has forward slashes on every platform, which the "fonts/" prefix test in
    // compressed() needs.
    const std::string entry = fs::relative(item.path(), dir).generic_string();
    if (entry != "fonts.list") sources.emplace(entry, item.path());
  }
  // Added after the folder's own files, so that a clash is blamed on a line of the list.
  if (fs::is_regular_file(dir / "fonts.list")) addListedFonts(dir / "fonts.list", sources);
  return sources;
}

void validate(const PackIndex& index, const Sources& sources) {
  for (const std::string& name : index.names(AssetKind::Template)) {
    const std::string& entry = *index.entry(AssetKind::Template, name);
    const std::vector<std::uint8_t> bytes = readFile(sources.at(entry));
    // With exceptions off the parser returns a discarded value, and the error can name the entry.
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error("template " + entry + " is not JSON");
    if (!doc.is_object()) throw std::runtime_error("template " + entry + " is not a JSON object");
  }
  std::map<std::string, std::shared_ptr<const Sprite>> pictures;
  for (const std::string& entry : index.pictures()) pictures[entry] = decodeSprite(entry, readFile(sources.at(entry)));
  for (const std::string& name : index.names(AssetKind::Sprite)) {
    const SpriteSource& source = *index.sprite(name);
    // The result is dropped; the call is made so that a sprite that cannot be cut throws now,
    // while nothing has been written.
    cutSprite(name, source, pictures.at(source.picture));
  }
}

// Fonts are mapped from the pack file, and pictures and Ogg sounds are compressed already: all are
// stored as they are, so the boot inflates no megabytes of glyphs.
bool compressed(const std::string& entry) {
  // The endings are matched by case, so "A.PNG" would be compressed.
  return !entry.starts_with("fonts/") && !entry.ends_with(".png") && !entry.ends_with(".ogg");
}

}  // namespace

void buildPack(const fs::path& sourceDir, const fs::path& outFile) {
  if (!fs::is_directory(sourceDir)) throw std::runtime_error(sourceDir.string() + ": not a folder");
  try {
    const Sources sources = collect(sourceDir);
    std::vector<std::string> entries;
    for (const auto& [entry, file] : sources) entries.push_back(entry);
    // Pack::open reads entries from the zip for its index; here the same content comes from the
    // source files.
    const PackIndex index = PackIndex::build(entries, [&](const std::string& entry) {
      const std::vector<std::uint8_t> bytes = readFile(sources.at(entry));
      return std::string(bytes.begin(), bytes.end());
    });
    validate(index, sources);

    if (outFile.has_parent_path()) fs::create_directories(outFile.parent_path());
    // Beside the target, so the rename stays within one folder and need not copy between file
    // systems.
    const fs::path partial = outFile.string() + ".partial";
    ZipWriter writer(partial.string());
    for (const auto& [entry, file] : sources) writer.add(entry, readFile(file), compressed(entry));
    // Closed before the rename, so the final name is given only to a finished archive.
    writer.close();
    fs::rename(partial, outFile);
  } catch (const std::exception& e) {
    throw std::runtime_error(sourceDir.string() + ": " + e.what());
  }
}

}  // namespace engine
