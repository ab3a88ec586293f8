#pragma once
// Builds the table file "data.tbl" from the game's content folder:
//   tables/<RecordClass>.tsv  a header row naming the record's columns in order, then one record a row;
//   lang/*.tsv                key, zh-CN, en and an optional zh-TW column; a missing zh-TW text is
//                             converted from the zh-CN one.
// Every table the game loads is written, with zero records when it has no file. Problems are
// reported as "file:line: message", as many as are found, and then no table file is made.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/table_compiler_catalog.h"

// Turns a simplified Chinese text into traditional Chinese.
using TraditionalConverter = std::function<std::string(const std::string&)>;

struct TableBuild {
  std::vector<std::uint8_t> bytes;  // the table file; empty when there are errors
  std::vector<std::string> errors;  // "file:line: message", in the order found
};

// Reads the content folder, checks it against tableRules() and writes the table file.
TableBuild compileTables(const std::filesystem::path& contentDir, const TraditionalConverter& toTraditional);

// Reads the rows of every content file into `tables`, adding the problems found to `errors`.
void readContent(const std::filesystem::path& contentDir, const TraditionalConverter& toTraditional,
                 SourceTables& tables, std::vector<std::string>& errors);

// The table file of `tables`: one block per table in the game's reading order, then the checksum
// block over them.
std::vector<std::uint8_t> writeTableFile(const SourceTables& tables);
