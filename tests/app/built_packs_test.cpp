// The packs the build makes store every asset once: no two entries, in one pack or in two, hold the
// same bytes (a face or a picture wanted by two packs lives in one, and the other finds it there).
// The settings beside a picture (art/*.json: borders, cuts) are no assets and may agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pack/zip_archive.h"

namespace {

// "pack:entry" of each entry whose bytes an earlier entry holds already, with that earlier one.
std::vector<std::string> repeatedEntries(const std::filesystem::path& folder) {
  std::map<std::pair<std::size_t, std::size_t>, std::string> firstWithBytes;  // (size, hash) -> where
  std::vector<std::string> repeats;
  std::map<std::string, std::filesystem::path> packs;  // in name order, so the report is stable
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (file.path().extension() == ".abd") packs[file.path().filename().string()] = file.path();
  for (const auto& [name, path] : packs) {
    const engine::ZipReader zip(path.string());
    for (const std::string& entry : zip.entryNames()) {
      if (entry.starts_with("art/") && entry.ends_with(".json")) continue;
      const std::vector<std::uint8_t> bytes = zip.read(entry);
      const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      const std::string where = name + ":" + entry;
      auto [at, first] = firstWithBytes.try_emplace({bytes.size(), std::hash<std::string_view>()(view)}, where);
      if (!first) repeats.push_back(where + " repeats " + at->second);
    }
  }
  return repeats;
}

TEST(BuiltPacks, StoreNoAssetTwice) {
  EXPECT_EQ(repeatedEntries(CLOUDPEAK_STREAMING_ASSETS), std::vector<std::string>{});
}

}  // namespace
