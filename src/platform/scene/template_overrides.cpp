/*
 * Applies the "set" of an include to a copy of the included template's JSON. Each path is walked
 * down the "children" by name until it ends at an object, whose components get the new fields, or
 * meets a nested include, where the change is stored for the time that include is read itself. The
 * caller's JSON stays as it was, and problems with a path, a component or the JSON's shape leave
 * as std::invalid_argument.
 */
#include "platform/scene/template_overrides.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// The name an object answers to in a path: its own, or that of the template it includes.
std::string nameOf(const json& object) {
  if (object.contains("name") && object["name"].is_string()) return object["name"];
  if (object.contains("template") && object["template"].is_string()) return object["template"];
  return "";
}

// Among children of the same name the first wins; entries that are not objects are passed over.
json* childNamed(json& object, std::string_view name) {
  if (!object.contains("children") || !object["children"].is_array()) return nullptr;
  for (json& child : object["children"])
    if (child.is_object() && nameOf(child) == name) return &child;
  return nullptr;
}

// The merge is one level deep: a field that holds a list or an object is replaced whole, not
// combined.
void mergeFields(json& into, const json& fields, const std::string& what) {
  if (!fields.is_object()) throw std::invalid_argument(what + " must be an object of fields");
  for (const auto& [key, value] : fields.items()) into[key] = value;
}

// The one component of `type` on `object`.
json& componentOf(json& object, const std::string& type, const std::string& path) {
  // Counting goes on past the first match so that the error can say how many there are.
  json* found = nullptr;
  int count = 0;
  if (object.contains("components") && object["components"].is_array())
    for (json& component : object["components"])
      if (component.is_object() && component.value("type", "") == type && ++count == 1) found = &component;
  if (count == 0) throw std::invalid_argument("no component '" + type + "' on '" + path + "'");
  if (count > 1)
    throw std::invalid_argument("'" + path + "' has " + std::to_string(count) + " components '" + type +
                                "'; only a single one can be set");
  return *found;
}

// A change inside an included template is added to that include's own "set".
void passOn(json& include, const std::string& rest, const json& components, const std::string& path) {
  // The [] calls create the missing levels. Fields the include already sets stay unless the same
  // field is given here, so the outer template wins.
  for (const auto& [type, fields] : components.items())
    mergeFields(include["set"][rest][type], fields, "'" + path + "' component '" + type + "'");
}

void setAt(json& root, const std::string& path, const json& components) {
  if (!components.is_object()) throw std::invalid_argument("'" + path + "' must map component types to fields");
  json* object = &root;
  std::size_t at = 0;
  while (at < path.size()) {
    // Tested before each step down, because the children of an include lie in its own template.
    // With 'btn' an include, "panel/btn/txt" arrives here with at = 10 and passes on "txt".
    if (object->contains("template")) {
      passOn(*object, path.substr(at), components, path);
      return;
    }
    const std::size_t end = std::min(path.find('/', at), path.size());
    object = childNamed(*object, std::string_view(path).substr(at, end - at));
    if (!object) throw std::invalid_argument("no object '" + path + "'");
    // After the last name this lies past the end of the path, which ends the loop: for "a/b", end
    // is 3 and at becomes 4.
    at = end + 1;
  }
  // The path ended on the include itself, so the change is meant for the root of its template,
  // whose path is "".
  if (object->contains("template")) {
    passOn(*object, "", components, path);
    return;
  }
  for (const auto& [type, fields] : components.items())
    mergeFields(componentOf(*object, type, path), fields, "'" + path + "' component '" + type + "'");
}

}  // namespace

bool nestsDeeperThan(const json& root, std::size_t limit) {
  // The root counts as level 1 and plain values count too, so {"a": 1} has two levels.
  std::vector<std::pair<const json*, std::size_t>> open{{&root, 1}};
  while (!open.empty()) {
    const auto [value, depth] = open.back();
    open.pop_back();
    if (depth > limit) return true;
    if (value->is_structured())
      for (const json& inner : *value) open.emplace_back(&inner, depth + 1);
  }
  return false;
}

json withOverrides(const json& templateRoot, const json& set) {
  if (!set.is_object()) throw std::invalid_argument("it must map object paths to components");
  if (nestsDeeperThan(templateRoot, kMaxJsonNesting))
    throw std::invalid_argument("the template nests deeper than " + std::to_string(kMaxJsonNesting) + " JSON levels");
  json copy = templateRoot;
  try {
    for (const auto& [path, components] : set.items()) setAt(copy, path, components);
  } catch (const json::exception& e) {
    // Wrongly shaped JSON, such as a component whose "type" is a number, throws the library's own
    // exceptions; the include code catches std::invalid_argument and adds the place to it.
    throw std::invalid_argument(e.what());
  }
  return copy;
}

}  // namespace engine
