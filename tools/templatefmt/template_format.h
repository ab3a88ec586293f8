#pragma once
// Writes a template in the compact form: a rect object that a one-line rect says exactly becomes
// that line, lists of numbers or texts (or of rows of them) stay on one line, and any value that fits within the width
// is written on one line. Keys keep their order, and the tree the template builds stays the same.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace templatefmt {

// The one-line form of a rect object, or none when it has fields the line cannot give (offsets,
// depth, scale, rotation). `included` is for the rect of an include, which overrides only what it
// gives: there the line must not set a pivot or anchors the object form leaves alone.
std::optional<std::string> oneLineRect(const nlohmann::ordered_json& rect, bool included);

// The template's text rewritten, ending in a newline. Throws nlohmann::json::parse_error for text
// that is not JSON and std::invalid_argument for JSON nested too deep.
std::string formatTemplate(std::string_view text);

}  // namespace templatefmt
