/*
 * Turns a folder of tab-separated text into the bytes of one table file. readContent parses the
 * files into the typed rows of SourceTables, the rules from tableRules() then check those rows,
 * and writeTableFile serialises them and has the checksum block added. Parsing and writing both
 * walk a record's columns(), so the cells of a row and the stored fields share one order. The
 * stages pass problems along in a shared error list, and bytes are made only if it is still empty
 * at the end.
 */
#include "data/table_compiler.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "data/byte_array.h"
#include "data/table_checksums.h"
#include "data/table_compiler_columns.h"
#include "data/table_compiler_rules.h"
#include "data/table_file_blocks.h"
#include "data/tsv_reader.h"

namespace {
// The content language files' columns; the zh-TW one may be left out.
const std::vector<std::string> kLanguageColumns = {"key", "zh-CN", "en", "zh-TW"};
// Counts from the left, so the optional column has to stay last in kLanguageColumns.
constexpr std::size_t kRequiredLanguageColumns = 3;

std::string at(const std::filesystem::path& file, int line) {
  return file.string() + ":" + std::to_string(line) + ": ";
}

std::vector<std::filesystem::path> tsvFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  // A missing folder counts as an empty one, so content without a tables or lang folder is no
  // error here.
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order. Sorting keeps the order of rows and messages the same
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The first column where `header` differs from `expected`, described for the author.
std::optional<std::string> headerMismatch(const std::vector<std::string>& header,
                                          const std::vector<std::string>& expected, std::size_t required) {
  // Running to the larger of the two sizes finds missing and surplus columns alike. With three
  // required, the header "key, zh-CN" fails at i = 2: column 3 expected 'en', found nothing. The
  // required count must not exceed expected.size().
  for (std::size_t i = 0; i < std::max(header.size(), required); ++i) {
    const std::string found = i < header.size() ? "'" + header[i] + "'" : "nothing";
    if (i >= expected.size()) return "column " + std::to_string(i + 1) + ": expected no more columns, found " + found;
    if (i >= header.size() || header[i] != expected[i]) {
      return "column " + std::to_string(i + 1) + ": expected '" + expected[i] + "', found " + found;
    }
  }
  return std::nullopt;
}

// Parses `cells` into a record of V; a wrong cell count or a bad cell gives the message.
template <class V>
std::optional<std::string> parseRecord(const std::vector<std::string>& cells, V& record) {
  // The count is checked first because the parser is handed the cells without their names: they
  // are matched to fields purely by the order of columns().
  const std::size_t columns = columnNames<V>().size();
  if (cells.size() != columns) {
    return "the row has " + std::to_string(cells.size()) + " cells, the table has " + std::to_string(columns) +
           " columns";
  }
  ColumnParser parser(cells);
  record.columns(parser);
  return parser.error();
}

template <class V>
void readTable(const std::filesystem::path& file, std::vector<SourceRow<V>>& rows, std::vector<std::string>& errors) {
  const std::vector<TsvRow> tsv = readTsv(file);
  const std::vector<std::string> expected = columnNames<V>();
  if (tsv.empty()) {
    errors.push_back(at(file, 1) + "no header row; expected the columns of " + std::string(TableOf<V>::name));
    return;
  }
  // A wrong header rejects the whole file, since every cell below it could land in the wrong
  // field. A bad row further down costs only that row, and reading goes on to collect more
  // messages.
  if (const auto mismatch = headerMismatch(tsv.front().cells, expected, expected.size())) {
    errors.push_back(at(file, tsv.front().line) + "header " + *mismatch);
    return;
  }
  for (auto row = tsv.begin() + 1; row != tsv.end(); ++row) {
    // The file and line travel with the record, so that a check made after reading can still point
    // at its source.
    SourceRow<V> source{file.string(), row->line, V{}};
    if (const auto error = parseRecord(row->cells, source.record)) {
      errors.push_back(at(file, row->line) + *error);
    } else {
      rows.push_back(std::move(source));
    }
  }
}

void readLanguageFile(const std::filesystem::path& file, const TraditionalConverter& toTraditional,
                      std::vector<SourceRow<LanguageBaseVo>>& rows, std::vector<std::string>& errors) {
  const std::vector<TsvRow> tsv = readTsv(file);
  if (tsv.empty()) {
    errors.push_back(at(file, 1) + "no header row; expected key, zh-CN, en and optionally zh-TW");
    return;
  }
  if (const auto mismatch = headerMismatch(tsv.front().cells, kLanguageColumns, kRequiredLanguageColumns)) {
    errors.push_back(at(file, tsv.front().line) + "header " + *mismatch);
    return;
  }
  // The header check leaves only 3 or 4 here. A row may drop its zh-TW cell under a header of
  // four, but may not add one under a header of three.
  const std::size_t columns = tsv.front().cells.size();
  for (auto row = tsv.begin() + 1; row != tsv.end(); ++row) {
    std::vector<std::string> cells = row->cells;
    if (cells.size() < kRequiredLanguageColumns || cells.size() > columns) {
      errors.push_back(at(file, row->line) + "the row has " + std::to_string(cells.size()) + " cells, expected " +
                       std::to_string(kRequiredLanguageColumns) + " to " + std::to_string(columns));
      continue;
    }
    // Pads a short row with an empty zh-TW cell, so cells[3] exists below. This must come before
    // the reference to cells[1] is taken, as growing the vector can move its strings.
    cells.resize(kLanguageColumns.size());
    if (cells[0].empty()) {
      errors.push_back(at(file, row->line) + "empty language key");
      continue;
    }
    const std::string& simplified = cells[1];
    // An empty zh-TW cell means "convert", so a zh-TW text cannot be left blank on purpose while
    // the zh-CN one has content. If both are empty, the converter is not called.
    const std::string traditional = cells[3].empty() && !simplified.empty() ? toTraditional(simplified) : cells[3];
    SourceRow<LanguageBaseVo> source{file.string(), row->line, {}};
    // The record's column order: key, simplified, traditional, English.
    if (const auto error = parseRecord<LanguageBaseVo>({cells[0], simplified, traditional, cells[2]}, source.record)) {
      errors.push_back(at(file, row->line) + *error);
    } else {
      rows.push_back(std::move(source));
    }
  }
}

// Reads content/tables/<name>.tsv into the table of that record class; false when none has the name.
bool readNamedTable(const std::filesystem::path& file, SourceTables& tables, std::vector<std::string>& errors) {
  const std::string name = file.stem().string();
  bool known = false;
  forEachTable([&](auto spec) {
    using V = typename decltype(spec)::Record;
    // forEachTable cannot be stopped early, so once a table has matched, the remaining calls
    // return at once.
    if (known || TableOf<V>::name != name) return;
    known = true;
    if constexpr (std::is_same_v<V, LanguageBaseVo>) {
      // The name still counts as known, which spares the caller's "unknown table" message on top
      // of this one.
      errors.push_back(at(file, 1) + "language texts belong in the lang folder, not in a table file");
    } else {
      readTable(file, tables.rows<V>(), errors);
    }
  });
  return known;
}

template <class V>
void writeBlock(const std::vector<SourceRow<V>>& rows, ByteArray& out) {
  ByteArray records;
  for (const SourceRow<V>& row : rows) {
    // columns() is not const and hands out references to the fields, so it needs a copy of the
    // const row.
    V record = row.record;
    ColumnWriter writer{records};
    record.columns(writer);
  }
  // The records go to a buffer of their own first, so their complete bytes are at hand when the
  // block is appended. A table without rows still gets a block, with a count of 0.
  appendBlock(out, TableOf<V>::name, static_cast<std::int32_t>(rows.size()), records.getBuff(true));
}

}  // namespace

void readContent(const std::filesystem::path& contentDir, const TraditionalConverter& toTraditional,
                 SourceTables& tables, std::vector<std::string>& errors) {
  // An exception ends the reading of all remaining files, not just the current one. Its text is
  // added as it stands, without a file and line, and rows read until then stay in tables.
  try {
    for (const auto& file : tsvFiles(contentDir / "tables")) {
      if (!readNamedTable(file, tables, errors)) {
        errors.push_back(at(file, 1) + "unknown table '" + file.stem().string() + "': no record class of that name");
      }
    }
    for (const auto& file : tsvFiles(contentDir / "lang")) {
      // The rows of all language files are gathered in one table, in the order of the sorted file
      // paths.
      readLanguageFile(file, toTraditional, tables.rows<LanguageBaseVo>(), errors);
    }
  } catch (const std::exception& e) {
    errors.emplace_back(e.what());
  }
}

std::vector<std::uint8_t> writeTableFile(const SourceTables& tables) {
  ByteArray out;
  std::vector<TableBlock> blocks;
  forEachTable([&](auto spec) {
    using V = typename decltype(spec)::Record;
    // Taken before writeBlock moves the position; the pair of positions then marks the block's
    // first byte and the byte after its last, the range the checksum is made over.
    const std::size_t at = out.position();
    writeBlock(tables.rows<V>(), out);
    blocks.push_back({std::string(TableOf<V>::name), at, out.position()});
  });
  // The checksum block comes last and is never empty, so no table block is taken for padding.
  return withChecksumBlock(out.getBuff(true), blocks);
}

TableBuild compileTables(const std::filesystem::path& contentDir, const TraditionalConverter& toTraditional) {
  TableBuild build;
  // Without this test a mistyped path would read as a folder with no files, because tsvFiles
  // returns an empty list for it.
  if (!std::filesystem::is_directory(contentDir)) {
    build.errors.push_back(contentDir.string() + ": no such content folder");
    return build;
  }
  SourceTables tables;
  readContent(contentDir, toTraditional, tables, build.errors);
  // The rules run even after reading errors, to report as much as possible in one go. They then
  // see only the rows that parsed, so a message here can be the result of a row rejected earlier.
  for (const TableRule& rule : tableRules()) rule(tables, build.errors);
  if (build.errors.empty()) build.bytes = writeTableFile(tables);
  return build;
}
