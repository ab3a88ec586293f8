/*
 * Splits each kept line at its tabs, with no quoting or escaping, and stores it with its line
 * number.
 */
#include "data/tsv_reader.h"

#include <fstream>
#include <stdexcept>

std::vector<TsvRow> readTsv(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  std::vector<TsvRow> rows;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // Binary mode keeps the carriage return of a CRLF ending; dropping it first lets an empty CRLF
    // line count as blank.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text.front() == '#') continue;
    TsvRow row{line, {}};
    std::size_t start = 0;
    for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
      row.cells.push_back(text.substr(start, tab - start));
      start = tab + 1;
    }
    // The text after the last tab is a cell even when empty.
    row.cells.push_back(text.substr(start));
    rows.push_back(std::move(row));
  }
  if (in.bad()) throw std::runtime_error(file.string() + ": cannot read");
  return rows;
}
