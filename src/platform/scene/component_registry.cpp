/*
 * Turns the JSON fields of a component into typed C++ values, and looks up component types by
 * name. A read checks the JSON type before it assigns, and a mismatch ends in a TemplateError that
 * carries the reader's location text and the field. Names that were looked up gather in used_, so
 * finish() has to come after the last read, when it can tell which fields nobody asked for.
 * References to objects cannot be resolved while reading; they are queued in pendingRefs as
 * callbacks that receive the target later.
 */
#include "platform/scene/component_registry.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

using nlohmann::json;

float number(const json& v) { return v.get<float>(); }

// True for an empty list as well, so callers that need a certain length check the size themselves.
bool allNumbers(const json& v) {
  return std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); });
}

bool numberArray(const json& v, std::size_t minSize, std::size_t maxSize) {
  return v.is_array() && v.size() >= minSize && v.size() <= maxSize && allNumbers(v);
}

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool parseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so "#rrggbb", which fills only three channels, comes out opaque.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const std::string pair = text.substr(i, 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    // Both characters must be consumed: "1g" stops after one. The sign needs its own test, because
    // strtol would read "-1" as a complete number.
    if (end != pair.c_str() + 2 || pair[0] == '-' || pair[0] == '+') return false;
    // Maps 0..255 to 0..1: "80" is 128, which gives about 0.502.
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

std::shared_ptr<const nlohmann::json> AssetResolver::templateJson(std::string_view name) {
  throw TemplateError("no template '" + std::string(name) + "'");
}

// The JSON and the resolver are held by reference, so both must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& fields, AssetResolver& assets, std::string where)
    : fields_(fields), assets_(assets), where_(std::move(where)) {}

bool FieldReader::has(std::string_view field) const { return fields_.is_object() && fields_.contains(field); }

// Marks the field as used even if its type is refused afterwards. has() marks nothing, so a field
// that is only tested with has() still counts as unknown in finish().
const nlohmann::json* FieldReader::find(std::string_view field) {
  if (!has(field)) return nullptr;
  used_.emplace_back(field);
  return &fields_.find(field).value();
}

void FieldReader::read(std::string_view field, bool& out) {
  const json* v = find(field);
  if (!v) return;
  if (!v->is_boolean()) fail(field, "expected true or false");
  out = v->get<bool>();
}

void FieldReader::read(std::string_view field, int& out) {
  const json* v = find(field);
  if (!v) return;
  // A number written as 3.0 is refused too, since the parser stores it as floating point.
  if (!v->is_number_integer()) fail(field, "expected a whole number");
  out = v->get<int>();
}

void FieldReader::read(std::string_view field, float& out) {
  const json* v = find(field);
  if (!v) return;
  if (!v->is_number()) fail(field, "expected a number");
  out = number(*v);
}

void FieldReader::read(std::string_view field, std::string& out) {
  const json* v = find(field);
  if (!v) return;
  if (!v->is_string()) fail(field, "expected a text");
  out = v->get<std::string>();
}

void FieldReader::read(std::string_view field, Vector2& out) {
  const json* v = find(field);
  if (!v) return;
  if (!numberArray(*v, 2, 2)) fail(field, "expected [x, y]");
  out = {number((*v)[0]), number((*v)[1])};
}

// [x, y] keeps z, so a position given in the plane keeps its depth.
void FieldReader::read(std::string_view field, Vector3& out) {
  const json* v = find(field);
  if (!v) return;
  if (!numberArray(*v, 2, 3)) fail(field, "expected [x, y] or [x, y, z]");
  out = {number((*v)[0]), number((*v)[1]), v->size() == 3 ? number((*v)[2]) : out.z};
}

void FieldReader::read(std::string_view field, Color& out) {
  const json* v = find(field);
  if (!v) return;
  if (v->is_string()) {
    if (!parseHexColor(v->get<std::string>(), out)) fail(field, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return;
  }
  // The shape is checked first, so number() runs only on numeric parts and a wrong type is
  // reported through fail() with its field.
  const bool valid = numberArray(*v, 3, 4) &&
                     std::all_of(v->begin(), v->end(), [](const json& e) { return number(e) >= 0 && number(e) <= 1; });
  if (!valid) fail(field, "expected a colour [r, g, b, a] with parts in 0..1");
  out = {number((*v)[0]), number((*v)[1]), number((*v)[2]), v->size() == 4 ? number((*v)[3]) : 1.0f};
}

void FieldReader::read(std::string_view field, Rect& out) {
  const json* v = find(field);
  if (!v) return;
  if (!numberArray(*v, 4, 4)) fail(field, "expected [x, y, width, height]");
  out = {number((*v)[0]), number((*v)[1]), number((*v)[2]), number((*v)[3])};
}

void FieldReader::read(std::string_view field, std::vector<std::string>& out) {
  const json* v = find(field);
  if (!v) return;
  const bool texts = v->is_array() && std::all_of(v->begin(), v->end(), [](const json& e) { return e.is_string(); });
  if (!texts) fail(field, "expected a list of texts");
  out = v->get<std::vector<std::string>>();
}

void FieldReader::read(std::string_view field, std::vector<float>& out) {
  const json* v = find(field);
  if (!v) return;
  if (!v->is_array() || !allNumbers(*v)) fail(field, "expected a list of numbers");
  out = v->get<std::vector<float>>();
}

// Accepts any JSON, null included. The whole subtree counts as one used field; names inside it are
// checked only if a nested reader goes through them.
void FieldReader::read(std::string_view field, nlohmann::json& out) {
  if (const json* v = find(field)) out = *v;
}

// null clears the picture; a name must exist.
void FieldReader::readSprite(std::string_view field, std::shared_ptr<const Sprite>& out) {
  const json* v = find(field);
  if (!v) return;
  if (v->is_null()) {
    out = nullptr;
    return;
  }
  if (!v->is_string()) fail(field, "expected a sprite name");
  try {
    out = assets_.sprite(v->get<std::string>());
  } catch (const std::exception& e) {
    // Rethrown as a TemplateError, so the resolver's message gains the location and field name.
    fail(field, e.what());
  }
}

// Unlike readSprite, null is refused here.
void FieldReader::readFont(std::string_view field, std::shared_ptr<const FontFace>& out) {
  const json* v = find(field);
  if (!v) return;
  if (!v->is_string()) fail(field, "expected a font name");
  try {
    out = assets_.font(v->get<std::string>());
  } catch (const std::exception& e) {
    fail(field, e.what());
  }
}

void FieldReader::readObject(std::string_view field, Ref<GameObject>& out) {
  std::string path;
  // An absent field must stop here: path would stay "", which stands for the template root.
  if (!has(field)) return;
  read(field, path);
  // The callback writes through a reference, so `out` must keep its address until it has run. The
  // texts are captured by value and do not depend on the reader or the caller's view.
  pendingRefs.emplace_back(path, [&out, field = std::string(field), path, where = where_](GameObject* target) {
    if (!target) throw TemplateError(where + ": field '" + field + "': no object at path '" + path + "'");
    out = target;
  });
}

// Queues one callback per path, each with its own copy of `set` and its position. An absent field
// or an empty list queues nothing and returns 0.
std::size_t FieldReader::readPathList(std::string_view field, std::function<bool(std::size_t, GameObject&)> set) {
  std::vector<std::string> paths;
  read(field, paths);
  for (std::size_t i = 0; i < paths.size(); ++i)
    pendingRefs.emplace_back(paths[i], [set, i, field = std::string(field), path = paths[i], where = where_](GameObject* target) {
      if (!target) throw TemplateError(where + ": field '" + field + "': no object at path '" + path + "'");
      if (!set(i, *target)) throw TemplateError(where + ": field '" + field + "': no such component on '" + path + "'");
    });
  return paths.size();
}

void FieldReader::readObjects(std::string_view field, std::vector<Ref<GameObject>>& out) {
  if (!has(field)) return;
  // The count sizes the list with empty references before any callback runs: ["a", "b"] gives two
  // slots, filled later as out[0] and out[1]. The vector must not shrink or move before then.
  out.assign(readPathList(field,
                          [&out](std::size_t i, GameObject& target) {
                            out[i] = &target;
                            return true;
                          }),
             nullptr);
}

void FieldReader::readSprites(std::string_view field, std::vector<std::shared_ptr<const Sprite>>& out) {
  std::vector<std::string> names;
  if (!has(field)) return;
  read(field, names);
  // An empty list in the template clears the sprites, while an absent field has already returned
  // and keeps them.
  out.clear();
  for (const std::string& name : names) {
    try {
      out.push_back(assets_.sprite(name));
    } catch (const std::exception& e) {
      fail(field, e.what());
    }
  }
}

// The new reader has its own used names and pending references; nothing flows back until adopt().
// Its errors read "<where>: <what>: field ...".
FieldReader FieldReader::nested(const nlohmann::json& fields, std::string_view what) const {
  return FieldReader(fields, assets_, where_ + ": " + std::string(what));
}

void FieldReader::adopt(FieldReader&& inner) {
  // Checked before its references are taken over, so an unknown field is reported with the inner
  // reader's location.
  inner.finish();
  for (auto& ref : inner.pendingRefs) pendingRefs.push_back(std::move(ref));
}

void FieldReader::finish() const {
  if (!fields_.is_object()) return;
  for (const auto& [key, value] : fields_.items())
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) fail(key, "unknown field");
}

void FieldReader::fail(std::string_view field, std::string_view problem) const {
  throw TemplateError(where_ + ": field '" + std::string(field) + "': " + std::string(problem));
}

// Built on the first call, so code that registers types during static initialisation finds it
// ready.
ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

// The pointer stays valid while other types are added, since an unordered_map does not move its
// elements when it grows. Null means the name is not registered.
const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view typeName) const {
  auto it = entries_.find(std::string(typeName));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
