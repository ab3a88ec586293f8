#pragma once
// The "set" of an include: changes to components anywhere inside the included template, keyed by
// object path from its root ("" = the root) and then by component type:
//   {"template": "menuButton", "name": "btnStart",
//    "set": {"txt": {"Text": {"text": "Start"}, "MultiLanSet": {"msgID": "txt_start_begin"}}}}
// The given fields replace the component's; a path into a nested include is passed on to its "set".
#include <cstddef>
#include <nlohmann/json.hpp>

namespace engine {

// How deep a JSON value the builder copies may nest: copies recurse, so deeper input is refused
// first. Room for the fields of objects at the deepest level templates allow.
inline constexpr std::size_t kMaxJsonNesting = 1024;

// Whether `value` nests deeper than `limit` levels; found without recursion.
bool nestsDeeperThan(const nlohmann::json& value, std::size_t limit);

// A copy of the template's JSON with the changes made. Throws std::invalid_argument naming the
// path or component that does not exist (or, for a type the object has more than once, is ambiguous).
nlohmann::json withOverrides(const nlohmann::json& templateRoot, const nlohmann::json& set);

}  // namespace engine
