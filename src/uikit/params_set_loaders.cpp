/*
 * Registers the four parameter-set components, all read by one loader template. loadParamsSet
 * checks the shape of each pair, converts its value with the valueOf overload for the set's value
 * type and appends it in list order.
 */
#include <stdexcept>
#include <string>

#include "platform/scene/component_registry.h"
#include "uikit/curve_json.h"
#include "uikit/params_set.h"
#include "uikit/uikit_loaders.h"

namespace {

using engine::FieldReader;
using Json = nlohmann::json;

// Each element's value as the set's value type; throws std::invalid_argument when it is not one.
float valueOf(const Json& v, float*) {
  if (!v.is_number()) throw std::invalid_argument("must be a number");
  return v.get<float>();
}
int valueOf(const Json& v, int*) {
  // Fractions are refused, not truncated: 2.5 fails, and so does 2.0, which the parser stores as a
  // float.
  if (!v.is_number_integer()) throw std::invalid_argument("must be an integer");
  return v.get<int>();
}
std::string valueOf(const Json& v, std::string*) {
  if (!v.is_string()) throw std::invalid_argument("must be a string");
  return v.get<std::string>();
}
// Curve errors are std::invalid_argument too, so the loader reports them like those of the other
// types.
engine::AnimationCurve valueOf(const Json& v, engine::AnimationCurve*) { return animationCurveFromJson(v); }

// "paramsMap": [{"key": "damage", "value": ...}, ...]
template <class Set>
void loadParamsSet(Set& set, FieldReader& r) {
  using T = typename Set::Value;
  Json list = Json::array();
  r.read("paramsMap", list);
  if (!list.is_array()) r.fail("paramsMap", "must be an array of {\"key\", \"value\"} pairs");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& pair = list[i];
    const std::string where = "pair " + std::to_string(i);
    // The tests run left to right, so a key is looked up only once it is known to exist, as a
    // const Json requires. The size test refuses extra fields.
    if (!pair.is_object() || !pair.contains("key") || !pair["key"].is_string() || !pair.contains("value") ||
        pair.size() != 2)
      r.fail("paramsMap", where + ": expected {\"key\": text, \"value\": ...}");
    ParamsValueType<T> entry{pair["key"].get<std::string>(), {}};
    try {
      // The null pointer is never read; its type picks the overload, since C++ cannot overload on
      // the return type alone.
      entry.value = valueOf(pair["value"], static_cast<T*>(nullptr));
    } catch (const std::invalid_argument& e) {
      // The valueOf texts continue this sentence, as in "pair 0 ('damage'): value must be a
      // number".
      r.fail("paramsMap", where + " ('" + entry.key + "'): value " + e.what());
    }
    // Duplicate keys are kept, and their order matters: the set's index lets the later one win.
    set.paramsMap.push_back(std::move(entry));
  }
}

}  // namespace

void registerParamsSetComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<ParamsSetFloat>("ParamsSetFloat", loadParamsSet<ParamsSetFloat>);
  registry.add<ParamsSetInt>("ParamsSetInt", loadParamsSet<ParamsSetInt>);
  registry.add<ParamsSetString>("ParamsSetString", loadParamsSet<ParamsSetString>);
  registry.add<ParamsSetAnimationCurve>("ParamsSetAnimationCurve", loadParamsSet<ParamsSetAnimationCurve>);
}
