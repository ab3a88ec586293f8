#pragma once
// Shows a table file as JSON for inspection: one member per block, named after its table, holding
// the block's records in file order, each an object of its named columns. A block of a table the
// game does not know shows only its record count and bytes; the checksum block is checked, not
// shown.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Throws std::runtime_error naming `sourceName`, the table and the byte of a damaged block, of a
// block that does not match its checksum, or of a text that is not UTF-8.
nlohmann::ordered_json dumpTableFile(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);
// The table file `file` read and shown; also throws naming it when it cannot be opened.
nlohmann::ordered_json dumpTableFileAt(const std::string& file);
