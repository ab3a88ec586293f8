#pragma once
// JSON for saved models and graphs. Each model maps its public fields explicitly, for example with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyModel, hp, money)
// so that fields missing from older saves keep their defaults. Errors name what was being read.
#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

template <class T>
std::string toText(const T& value) {
  return Json(value).dump();
}

// Parses `text` into a T; throws std::runtime_error "<what>: <reason>" on bad text or shape.
template <class T>
T fromText(std::string_view text, std::string_view what) {
  try {
    return Json::parse(text).get<T>();
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string(what) + ": " + e.what());
  }
}

// A stored map of whole-number IDs to counts: a JSON object whose member names are the decimal IDs.
// Throws std::runtime_error saying what is wrong ("is not an object of counts", "names the card
// "x", not a decimal ID", "holds "y", not a number"); the caller adds where it was stored.
inline std::map<std::int32_t, std::int32_t> idCountsFromJson(const Json& object) {
  if (!object.is_object()) throw std::runtime_error("is not an object of counts");
  std::map<std::int32_t, std::int32_t> counts;
  for (const auto& [name, count] : object.items()) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
      throw std::runtime_error("names the card \"" + name + "\", not a decimal ID");
    if (!count.is_number()) throw std::runtime_error("holds " + count.dump() + ", not a number");
    counts[id] = count.get<std::int32_t>();
  }
  return counts;
}

}  // namespace engine::json
