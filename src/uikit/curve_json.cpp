/*
 * Turns template JSON into animation curves and rejects malformed input. animationCurveFromJson
 * accepts both written forms and hands the key array to keysOnly, which builds each entry through
 * key and tangent. Errors travel as std::invalid_argument with the place in the text, and
 * readCurve reports them against the component's field.
 */
#include "uikit/curve_json.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

float tangent(const Json& value, const std::string& what) {
  // JSON numbers cannot be infinite, hence the two strings. Other strings fall through to the
  // number test and throw.
  if (value == "inf") return std::numeric_limits<float>::infinity();
  if (value == "-inf") return -std::numeric_limits<float>::infinity();
  if (!value.is_number()) throw std::invalid_argument(what + " must be a number, \"inf\" or \"-inf\"");
  return value.get<float>();
}

engine::Keyframe key(const Json& json, std::size_t index) {
  const std::string where = "key " + std::to_string(index);
  // The size is checked before any element is read, because indexing a const Json array past its
  // end is undefined. A short key such as [0, 1] is refused, not filled up with default tangents.
  if (!json.is_array() || json.size() != 4)
    throw std::invalid_argument(where + ": expected [time, value, inTangent, outTangent]");
  if (!json[0].is_number() || !json[1].is_number())
    throw std::invalid_argument(where + ": time and value must be numbers");
  return {json[0].get<float>(), json[1].get<float>(), tangent(json[2], where + ": inTangent"),
          tangent(json[3], where + ": outTangent")};
}

engine::WrapMode wrapMode(const Json& value, const char* field) {
  if (value == "Once") return engine::WrapMode::Once;
  if (value == "ClampForever") return engine::WrapMode::ClampForever;
  if (value == "Loop") return engine::WrapMode::Loop;
  if (value == "PingPong") return engine::WrapMode::PingPong;
  throw std::invalid_argument(std::string(field) + ": unknown wrap mode " + value.dump());
}

engine::AnimationCurve keysOnly(const Json& keys) {
  std::vector<engine::Keyframe> out;
  for (std::size_t i = 0; i < keys.size(); ++i) out.push_back(key(keys[i], i));
  return engine::AnimationCurve(std::move(out));
}

}  // namespace

engine::AnimationCurve animationCurveFromJson(const Json& json) {
  if (json.is_array()) return keysOnly(json);
  if (!json.is_object()) throw std::invalid_argument("expected a curve object or an array of keys");
  // A misspelt field is an error; otherwise it would silently leave a default in place.
  for (const auto& [name, value] : json.items())
    if (name != "keys" && name != "preWrapMode" && name != "postWrapMode")
      throw std::invalid_argument("unknown curve field '" + name + "'");
  // An object without "keys" is accepted and gives a curve without keys.
  const Json keys = json.value("keys", Json::array());
  if (!keys.is_array()) throw std::invalid_argument("keys must be an array");
  engine::AnimationCurve curve = keysOnly(keys);
  // A mode that is not given stays as the curve's constructor set it, just as for a bare array.
  if (json.contains("preWrapMode")) curve.preWrapMode = wrapMode(json["preWrapMode"], "preWrapMode");
  if (json.contains("postWrapMode")) curve.postWrapMode = wrapMode(json["postWrapMode"], "postWrapMode");
  return curve;
}

void readCurve(engine::FieldReader& reader, std::string_view field, engine::AnimationCurve& out) {
  if (!reader.has(field)) return;
  Json json;
  reader.read(field, json);
  try {
    // The assignment comes after the whole value has parsed, so a bad curve leaves `out`
    // unchanged.
    out = animationCurveFromJson(json);
  } catch (const std::invalid_argument& e) {
    reader.fail(field, e.what());
  }
}
