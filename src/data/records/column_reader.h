#pragma once
// Reads a record's columns from the table file, each by the reader of its field's type; records
// pass it to their columns() so the field order is written down once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/byte_array.h"

struct ColumnReader {
  ByteArray& bytes;

  void operator()(std::string_view, std::int32_t& field) { field = bytes.readInt(); }
  void operator()(std::string_view, bool& field) { field = bytes.readBool(); }
  void operator()(std::string_view, std::string& field) { field = bytes.readString(); }
  void operator()(std::string_view, std::optional<std::vector<std::int32_t>>& field) { field = bytes.readArray(); }
  void operator()(std::string_view, std::optional<std::vector<std::string>>& field) { field = bytes.readArrayStr(); }
};
