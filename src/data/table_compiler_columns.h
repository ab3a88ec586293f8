#pragma once
// Visitors over a record's columns(): its column names, parsing its cells from a content row,
// writing it as the table file stores it, and showing it as JSON.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/byte_array.h"

// Collects the column names.
struct ColumnNames {
  std::vector<std::string> names;

  template <class T>
  void operator()(std::string_view name, const T&) {
    names.emplace_back(name);
  }
};

// The column names of record class V, in file order.
template <class V>
std::vector<std::string> columnNames() {
  ColumnNames names;
  V record;
  record.columns(names);
  return names.names;
}

// Fills a record's fields from the cells of one row; a bad cell leaves its message in `error`
// and stops the parse.
class ColumnParser {
 public:
  explicit ColumnParser(const std::vector<std::string>& cells) : cells_(cells) {}

  void operator()(std::string_view name, std::int32_t& field);
  void operator()(std::string_view name, bool& field);
  void operator()(std::string_view name, std::string& field);
  void operator()(std::string_view name, std::optional<std::vector<std::int32_t>>& field);
  void operator()(std::string_view name, std::optional<std::vector<std::string>>& field);

  const std::optional<std::string>& error() const { return error_; }

 private:
  // The next cell, or none once an error is found.
  const std::string* next(std::string_view name);
  // The next cell of a text column, or none once an error is found; a text must be UTF-8.
  const std::string* nextText(std::string_view name);
  void fail(std::string_view name, const std::string& cell, const std::string& what);

  const std::vector<std::string>& cells_;
  std::size_t index_ = 0;
  std::optional<std::string> error_;
};

// Writes a record's fields as the table file stores them: lists as their text.
struct ColumnWriter {
  ByteArray& bytes;

  void operator()(std::string_view, std::int32_t field) { bytes.writeInt(field); }
  void operator()(std::string_view, bool field) { bytes.writeBool(field); }
  void operator()(std::string_view, const std::string& field) { bytes.writeString(field); }
  void operator()(std::string_view, const std::optional<std::vector<std::int32_t>>& field);
  void operator()(std::string_view, const std::optional<std::vector<std::string>>& field);
};

// A record as a JSON object of its named columns; lists as arrays, no list as null.
struct ColumnJson {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();

  template <class T>
  void operator()(std::string_view name, const T& field) {
    object[std::string(name)] = field;
  }
  template <class T>
  void operator()(std::string_view name, const std::optional<T>& field) {
    object[std::string(name)] = field ? nlohmann::ordered_json(*field) : nlohmann::ordered_json(nullptr);
  }
};
