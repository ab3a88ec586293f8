#include "platform/scene/template.h"

#include <algorithm>
#include <initializer_list>

#include "platform/scene/template_overrides.h"
#include "platform/scene/template_placement.h"

namespace engine {

namespace {

using nlohmann::json;

// One template being built: its name, where it was included from, and its root once it exists.
struct Scope {
  std::string templateName;
  std::string includedFrom;  // " (in template 'x' at 'a/b')" for included templates
  GameObject* root = nullptr;
};

// An object reference waiting for the tree: the path is taken from the root of its template.
struct PendingRef {
  GameObject* root;
  std::string path;
  std::function<void(GameObject*)> resolve;
};

class TemplateBuilder {
 public:
  explicit TemplateBuilder(AssetResolver& assets) : assets_(assets) {}

  GameObject* build(std::string_view name, GameObject* parent) {
    bool rootActive = true;
    Scope scope{std::string(name), "", nullptr};
    GameObject* root = nullptr;
    try {
      chain_.push_back(scope.templateName);
      const auto doc = templateJson(scope, "", scope.templateName);
      std::string path;
      root = buildObject(*doc, parent, scope, path, &rootActive);
      for (const PendingRef& ref : refs_) ref.resolve(ref.path.empty() ? ref.root : ref.root->Find(ref.path));
    } catch (...) {
      if (first_) Destroy(first_);
      throw;
    }
    // Waking the components up is part of building: one that cannot work with this template (a
    // child it needs is missing) fails the template, and nothing of it is left on the stage.
    try {
      root->SetActive(rootActive);
    } catch (const TemplateError&) {
      Destroy(root);
      throw;
    } catch (const std::exception& e) {
      Destroy(root);
      throw TemplateError("template '" + scope.templateName + "': " + e.what());
    }
    return root;
  }

 private:
  static std::string where(const Scope& scope, const std::string& path) {
    return "template '" + scope.templateName + "'" + scope.includedFrom + ", object '" + path + "'";
  }
  [[noreturn]] static void fail(const Scope& scope, const std::string& path, const std::string& problem) {
    throw TemplateError(where(scope, path) + ": " + problem);
  }
  static void allowOnly(const json& node, std::initializer_list<const char*> keys, const Scope& scope,
                        const std::string& path) {
    for (const auto& item : node.items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
        fail(scope, path, "unknown key '" + key + "'");
    }
  }
  std::shared_ptr<const json> templateJson(const Scope& scope, const std::string& path, const std::string& name) {
    if (!assets_.hasTemplate(name)) {
      if (path.empty()) throw TemplateError("no template '" + name + "'");
      fail(scope, path, "no template '" + name + "'");
    }
    try {
      return assets_.templateJson(name);
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& e) {
      throw TemplateError("template '" + name + "': " + e.what());
    }
  }
  // `path` holds the parent's path on entry and again on return: one buffer per template, grown and
  // cut back, so that deep trees cost no quadratic copies. `rootActive` is given for the outermost
  // root only: it is built inactive and activated last.
  GameObject* buildObject(const json& node, GameObject* parent, Scope& scope, std::string& path,
                          bool* rootActive = nullptr) {
    const std::size_t parentLength = path.size();
    const auto enter = [&](std::string_view name) {
      if (!path.empty()) path += '/';
      path += name;
    };
    if (!node.is_object()) {
      enter("?");
      fail(scope, path, "an object must be a JSON object");
    }
    const bool isRoot = scope.root == nullptr;
    std::string name = isRoot ? scope.templateName : "";
    if (node.contains("name")) {
      if (!node["name"].is_string()) {
        enter("?");
        fail(scope, path, "'name' must be a text");
      }
      name = node["name"].get<std::string>();
    }
    if (name.empty() && node.contains("template") && node["template"].is_string()) name = node["template"];
    enter(name.empty() ? "?" : name);
    if (node.contains("template")) {
      GameObject* included = include(node, parent, scope, path, rootActive);
      path.resize(parentLength);
      return included;
    }
    if (++depth_ > kMaxTemplateDepth)
      fail(scope, path, "objects nest deeper than " + std::to_string(kMaxTemplateDepth) + " levels");
    allowOnly(node, {"name", "active", "rect", "transform", "components", "children"}, scope, path);
    if (name.empty()) fail(scope, path, "an object needs a 'name'");
    if (node.contains("rect") && node.contains("transform")) fail(scope, path, "give either 'rect' or 'transform'");

    const bool interface = node.contains("rect") || (!node.contains("transform") && parent && parent->rectTransform());
    GameObject* object =
        GameObject::create(name, parent, interface ? GameObject::Kind::Interface : GameObject::Kind::World);
    if (isRoot) scope.root = object;
    if (!first_) first_ = object;
    const bool active = readActive(node, scope, path);
    if (rootActive) {
      *rootActive = active;
      object->SetActive(false);
    } else {
      object->SetActive(active);
    }
    place(node, *object, scope, path);
    addComponents(node, *object, scope, path);
    if (node.contains("children")) {
      if (!node["children"].is_array()) fail(scope, path, "'children' must be a list");
      for (const json& child : node["children"]) buildObject(child, object, scope, path);
    }
    --depth_;
    path.resize(parentLength);
    return object;
  }

  GameObject* include(const json& node, GameObject* parent, Scope& scope, const std::string& path, bool* rootActive) {
    allowOnly(node, {"template", "name", "active", "rect", "transform", "set"}, scope, path);
    if (!node["template"].is_string()) fail(scope, path, "'template' must be a template name");
    const std::string name = node["template"].get<std::string>();
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
      std::string cycle;
      for (const std::string& t : chain_) cycle += t + " -> ";
      fail(scope, path, "template '" + name + "' includes itself (" + cycle + name + ")");
    }
    auto doc = templateJson(scope, path, name);
    if (node.contains("set")) {
      try {
        doc = std::make_shared<const json>(withOverrides(*doc, node["set"]));
      } catch (const std::invalid_argument& e) {
        fail(scope, path, "'set' of template '" + name + "': " + e.what());
      }
    }

    Scope inner{name, " (in template '" + scope.templateName + "' at '" + path + "')", nullptr};
    chain_.push_back(name);
    std::string innerPath;
    GameObject* object = buildObject(*doc, parent, inner, innerPath, rootActive);
    chain_.pop_back();
    if (!scope.root) scope.root = object;

    if (node.contains("name")) object->name = node["name"].get<std::string>();
    if (node.contains("active")) {
      const bool active = readActive(node, scope, path);
      if (rootActive)
        *rootActive = active;
      else
        object->SetActive(active);
    }
    place(node, *object, scope, path);
    return object;
  }

  static bool readActive(const json& node, const Scope& scope, const std::string& path) {
    if (!node.contains("active")) return true;
    if (!node["active"].is_boolean()) fail(scope, path, "'active' must be true or false");
    return node["active"].get<bool>();
  }

  void place(const json& node, GameObject& object, const Scope& scope, const std::string& path) {
    for (const char* key : {"rect", "transform"}) {
      if (!node.contains(key)) continue;
      const bool isRect = key == std::string_view("rect");
      json oneLine;
      const json* fields = &node[key];
      if (isRect && fields->is_string()) {
        try {
          oneLine = rectFieldsOf(fields->get<std::string>());
        } catch (const std::invalid_argument& e) {
          fail(scope, path, "rect '" + fields->get<std::string>() + "': " + e.what());
        }
        fields = &oneLine;
      }
      if (!fields->is_object())
        fail(scope, path, isRect ? "'rect' must be a one-line rect or an object" : "'transform' must be an object");
      FieldReader reader(*fields, assets_, where(scope, path) + ", " + key);
      if (!isRect) {
        readTransformPlacement(reader, object.transform());
      } else {
        if (!object.rectTransform()) fail(scope, path, "'rect' given for a world object");
        readRectPlacement(reader, *object.rectTransform());
      }
    }
  }

  void addComponents(const json& node, GameObject& object, const Scope& scope, const std::string& path) {
    if (!node.contains("components")) return;
    if (!node["components"].is_array()) fail(scope, path, "'components' must be a list");
    for (const json& spec : node["components"]) {
      if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
        fail(scope, path, "each component needs a \"type\"");
      const std::string type = spec["type"].get<std::string>();
      const ComponentRegistry::Entry* entry = ComponentRegistry::instance().find(type);
      if (!entry) fail(scope, path, "unknown component type '" + type + "'");
      if (nestsDeeperThan(spec, kMaxJsonNesting))
        fail(scope, path, "component '" + type + "' nests deeper than " + std::to_string(kMaxJsonNesting) + " levels");
      std::string source = where(scope, path) + ", component '" + type + "'";
      json fields = spec;
      fields.erase("type");
      if (fields.contains("style")) {
        const json& style = fields["style"];
        if (!style.is_string()) fail(scope, path, "component '" + type + "': 'style' must be a style name");
        source += " with style '" + style.get<std::string>() + "'";
        fields = styled(fields, scope, path);
      }
      FieldReader reader(fields, assets_, source);
      Component* component = object.AddComponent(entry->make());
      entry->load(*component, reader);
      reader.finish();
      for (auto& [refPath, resolve] : reader.pendingRefs) refs_.push_back({scope.root, refPath, std::move(resolve)});
    }
  }

  // The component's fields over those of its style: the fields given beside the style win.
  json styled(const json& fields, const Scope& scope, const std::string& path) {
    const std::string name = fields["style"].get<std::string>();
    const json& all = styles();
    if (!all.contains(name)) fail(scope, path, "unknown style '" + name + "' (not in " + kStylesTemplate + ".json)");
    json merged = all[name];
    for (const auto& [key, value] : fields.items())
      if (key != "style") merged[key] = value;
    return merged;
  }

  const json& styles() {
    if (styles_) return *styles_;
    styles_ = assets_.hasTemplate(kStylesTemplate) ? templateJson(Scope{}, "", kStylesTemplate)
                                                   : std::make_shared<const json>(json::object());
    if (!styles_->is_object())
      throw TemplateError(std::string(kStylesTemplate) + ".json must map style names to fields");
    for (const auto& [name, fields] : styles_->items())
      if (!fields.is_object() || fields.contains("type") || fields.contains("style"))
        throw TemplateError(std::string(kStylesTemplate) + ".json: style '" + name +
                            "' must be an object of component fields (no 'type' or 'style')");
    return *styles_;
  }

  AssetResolver& assets_;
  std::shared_ptr<const json> styles_;  // read on first use
  std::vector<std::string> chain_;      // templates being built, outermost first
  std::vector<PendingRef> refs_;
  int depth_ = 0;                // of the object being built, counted across includes
  GameObject* first_ = nullptr;  // the outermost root, destroyed when building fails
};

}  // namespace

GameObject* instantiateTemplate(std::string_view templateName, AssetResolver& assets, GameObject* parent) {
  return TemplateBuilder(assets).build(templateName, parent);
}

}  // namespace engine
