#pragma once
// Builds a pack file from a content folder (see pack_index.h for the layout). The folder may hold
// a "fonts.list" with lines "name /path/to/font.ttf": those fonts are copied into fonts/. Every
// template must be JSON and every picture must decode; the same input gives the same bytes (sorted
// entries, fixed time stamps).
#include <filesystem>

namespace engine {

// Throws std::runtime_error naming the folder or file and the problem; the output file is only
// replaced when the whole pack was written.
void buildPack(const std::filesystem::path& sourceDir, const std::filesystem::path& outFile);

}  // namespace engine
