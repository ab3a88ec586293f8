/*
 * Turns the JSON text of the layout parameters into a LevelLayoutData. Members are read one by one
 * over the defaults, and the first problem ends the reading with an exception that names the
 * place.
 */
#include "run/levels/level_layout_asset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/json.h"

namespace modules::levels {

namespace {

std::int32_t count(const nlohmann::json& value, const std::string& where) {
  std::int32_t n = 0;
  try {
    n = engine::json::storedInt(value);
  } catch (const std::runtime_error& e) {
    // Thrown again with the member's name in front, which the number reader does not know.
    throw std::runtime_error(where + " " + e.what());
  }
  if (n < 0) throw std::runtime_error(where + " holds " + value.dump() + ", below 0");
  return n;
}

}  // namespace

LevelLayoutData readLevelLayoutData(std::string_view text, std::string_view where) {
  const std::string at(where);
  // Parsing without exceptions gives a discarded value for broken text, so the check below covers
  // both bad syntax and a wrong top-level type.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(at + ": not a JSON object");
  LevelLayoutData data;
  for (const auto& [key, value] : doc.items()) {
    const std::string member = at + ": \"" + key + "\"";
    if (key == "lastColCountRnds") {
      if (!value.is_array()) throw std::runtime_error(member + " is not a list of percent weights");
      // The default weights must go first, or the new ones would be added behind them.
      data.lastColCountRnds.clear();
      for (const nlohmann::json& weight : value) data.lastColCountRnds.push_back(count(weight, member));
    } else if (key == "prevCol2Rate") {
      data.prevCol2Rate = count(value, member);
    } else if (key == "levelCountMin") {
      data.levelCountMin = count(value, member);
    } else if (key == "levelCountMax") {
      data.levelCountMax = count(value, member);
    } else if (key == "pathCountPerCol") {
      data.pathCountPerCol = count(value, member);
    } else {
      // A misspelt name is reported instead of quietly leaving the default in place.
      throw std::runtime_error(member + " is no layout parameter");
    }
  }
  return data;
}

}  // namespace modules::levels
