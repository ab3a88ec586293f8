#pragma once
// Templates name components by type and give their fields as JSON. Every component type that a
// template may hold registers its type name and a field loader once, at start-up. Unknown types
// and unknown or badly typed fields are load errors that name the template and the object path.
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace engine {

// Thrown for any template problem; the message names the template, the object path and the issue.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resolves asset names while a template is being built.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  virtual std::shared_ptr<const Sprite> sprite(std::string_view name) = 0;  // throws when missing
  virtual std::shared_ptr<const FontFace> font(std::string_view name) = 0;  // throws when missing
  virtual bool hasTemplate(std::string_view name) = 0;
  // The JSON of a template; throws when missing. Resolvers that hold no templates keep the default.
  virtual std::shared_ptr<const nlohmann::json> templateJson(std::string_view name);
};

// Reads one component's fields; every field the template gives must be read by the loader.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, AssetResolver& assets, std::string where);

  bool has(std::string_view field) const;
  // Each read() leaves `out` unchanged when the field is absent, throws TemplateError when it has
  // the wrong type. Vectors are [x, y] / [x, y, z] ([x, y] keeps z); colours [r, g, b, a] or
  // [r, g, b] in 0..1 or "#rrggbb[aa]"; rects [x, y, width, height].
  void read(std::string_view field, bool& out);
  void read(std::string_view field, int& out);
  void read(std::string_view field, float& out);
  void read(std::string_view field, std::string& out);
  void read(std::string_view field, Vector2& out);
  void read(std::string_view field, Vector3& out);
  void read(std::string_view field, Color& out);
  void read(std::string_view field, Rect& out);
  void read(std::string_view field, std::vector<std::string>& out);
  void read(std::string_view field, std::vector<float>& out);
  void read(std::string_view field, nlohmann::json& out);  // raw, for nested structures
  // An enumeration written as one of the given names.
  template <class E>
  void readEnum(std::string_view field, E& out, std::initializer_list<std::pair<const char*, E>> names);
  void readSprite(std::string_view field, std::shared_ptr<const Sprite>& out);
  void readFont(std::string_view field, std::shared_ptr<const FontFace>& out);
  // A reference to another object of the template, written as its path from the template root
  // ("" = the root); set once the whole tree exists.
  void readObject(std::string_view field, Ref<GameObject>& out);
  // A list of such paths; the list keeps its order.
  void readObjects(std::string_view field, std::vector<Ref<GameObject>>& out);
  // A list of sprite names, in order.
  void readSprites(std::string_view field, std::vector<std::shared_ptr<const Sprite>>& out);
  template <class T>
  void readComponent(std::string_view field, Ref<T>& out);
  template <class T>
  void readComponents(std::string_view field, std::vector<Ref<T>>& out);
  // A reader over an object inside this one's fields (one entry of a list of records), named
  // `what` in errors. Hand it back with adopt() once read, so that its references are set too.
  FieldReader nested(const nlohmann::json& fields, std::string_view what) const;
  void adopt(FieldReader&& inner);

  // Throws TemplateError for fields no read() asked for.
  void finish() const;
  [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

  // Filled by the template builder: references wait until the tree is complete.
  std::vector<std::pair<std::string, std::function<void(GameObject* target)>>> pendingRefs;

 private:
  const nlohmann::json* find(std::string_view field);
  // Reads a list of paths; once the tree is complete `set` gets each position and its object and
  // answers whether the object has what the field needs. Returns the number of paths.
  std::size_t readPathList(std::string_view field, std::function<bool(std::size_t, GameObject&)> set);
  const nlohmann::json& fields_;
  AssetResolver& assets_;
  std::string where_;
  std::vector<std::string> used_;
};

class ComponentRegistry {
 public:
  using Loader = std::function<void(Component&, FieldReader&)>;
  struct Entry {
    std::function<std::shared_ptr<Component>()> make;
    Loader load;
  };

  static ComponentRegistry& instance();

  template <class T>
  void add(std::string typeName, std::function<void(T&, FieldReader&)> load) {
    entries_[std::move(typeName)] =
        Entry{[] { return std::make_shared<T>(); },
              [load = std::move(load)](Component& c, FieldReader& r) { load(static_cast<T&>(c), r); }};
  }
  const Entry* find(std::string_view typeName) const;

 private:
  std::unordered_map<std::string, Entry> entries_;
};

template <class E>
void FieldReader::readEnum(std::string_view field, E& out, std::initializer_list<std::pair<const char*, E>> names) {
  std::string text;
  if (!has(field)) return;
  read(field, text);
  for (const auto& [name, value] : names)
    if (text == name) {
      out = value;
      return;
    }
  fail(field, "unknown value '" + text + "'");
}

template <class T>
void FieldReader::readComponent(std::string_view field, Ref<T>& out) {
  std::string path;
  if (!has(field)) return;
  read(field, path);
  pendingRefs.emplace_back(path, [&out, field = std::string(field), path, where = where_](GameObject* target) {
    if (!target) throw TemplateError(where + ": field '" + field + "': no object at path '" + path + "'");
    T* c = target->GetComponent<T>();
    if (!c) throw TemplateError(where + ": field '" + field + "': no such component on '" + path + "'");
    out = c;
  });
}

template <class T>
void FieldReader::readComponents(std::string_view field, std::vector<Ref<T>>& out) {
  if (!has(field)) return;
  out.assign(readPathList(field,
                          [&out](std::size_t i, GameObject& target) {
                            out[i] = target.GetComponent<T>();
                            return out[i].get() != nullptr;
                          }),
             Ref<T>{});
}

}  // namespace engine
