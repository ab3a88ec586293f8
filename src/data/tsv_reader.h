#pragma once
// Reads a tab-separated content file into its rows, skipping blank rows and rows starting with '#'.
#include <filesystem>
#include <string>
#include <vector>

struct TsvRow {
  int line = 0;  // 1-based line in the file
  std::vector<std::string> cells;
};

// Throws std::runtime_error naming the file when it cannot be read.
std::vector<TsvRow> readTsv(const std::filesystem::path& file);
