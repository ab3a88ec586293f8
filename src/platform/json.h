#pragma once
// JSON for saved models and graphs. Each model maps its public fields explicitly, for example with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyModel, hp, money)
// so that fields missing from older saves keep their defaults. Errors name what was being read.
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

}  // namespace engine::json
