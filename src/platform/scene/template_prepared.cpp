/*
 * Reads a template and the templates it includes into a single tree of prepared objects, checking
 * structure, names, component types and styles without making a game object. readObject() and
 * include() call each other down the tree; each template has its own Scope and path, while the
 * include chain, depth and level run across the whole read. The JSON documents fetched are listed
 * as the result's sources, which the cache in template.cpp compares with the resolver's to tell
 * whether the result still holds. The builder there can then make the tree from one result many
 * times.
 */
#include "platform/scene/template_prepared.h"

#include <algorithm>
#include <initializer_list>

#include "platform/scene/template.h"
#include "platform/scene/template_overrides.h"
#include "platform/scene/template_placement.h"

namespace engine {

namespace {

using nlohmann::json;

// One template being read: its name, where it was included from, whether its root was read yet and
// how deep that root lies in the whole tree.
struct Scope {
  std::string templateName;
  std::string includedFrom;  // " (in template 'x' at 'a/b')" for included templates
  // While this is false, the next object read is the template's root and may go without a name.
  bool rootRead = false;
  // Copied into each component, since object references are resolved from this level.
  std::size_t rootLevel = 0;
};

class TemplatePreparer {
 public:
  explicit TemplatePreparer(AssetResolver& assets) : assets_(assets) {}

  std::shared_ptr<const PreparedTemplate> prepare(std::string_view name) {
    auto prepared = std::make_shared<PreparedTemplate>();
    // The list lives in the result and must be set before the first templateJson(), which adds to
    // it.
    sources_ = &prepared->sources;
    Scope scope{std::string(name), "", false, 0};
    chain_.push_back(scope.templateName);
    // This must be the first document fetched: the cache files the result under the first source.
    // The pointer is held through the whole read, as readObject() works on references into the
    // document and the sources hold only weak pointers.
    const auto doc = templateJson(scope, "", scope.templateName);
    std::string path;
    prepared->root = readObject(*doc, scope, path);
    return prepared;
  }

 private:
  // Gives, for example, "template 'btn' (in template 'menu' at 'menu/start'), object 'btn/txt'".
  // These paths begin with the root's name, unlike those in "set", which begin below it.
  static std::string where(const Scope& scope, const std::string& path) {
    return "template '" + scope.templateName + "'" + scope.includedFrom + ", object '" + path + "'";
  }
  [[noreturn]] static void fail(const Scope& scope, const std::string& path, const std::string& problem) {
    throw TemplateError(where(scope, path) + ": " + problem);
  }
  static void allowOnly(const json& node, std::initializer_list<const char*> keys, const Scope& scope,
                        const std::string& path) {
    // A misspelt key is an error here, where otherwise it would be passed over in silence.
    for (const auto& item : node.items()) {
      const std::string& key = item.key();
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
        fail(scope, path, "unknown key '" + key + "'");
    }
  }
  std::shared_ptr<const json> templateJson(const Scope& scope, const std::string& path, const std::string& name) {
    if (!assets_.hasTemplate(name)) {
      // With no path there is no object to name: the template was asked for directly, not by an
      // include.
      if (path.empty()) throw TemplateError("no template '" + name + "'");
      fail(scope, path, "no template '" + name + "'");
    }
    std::shared_ptr<const json> doc;
    try {
      doc = assets_.templateJson(name);
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& e) {
      throw TemplateError("template '" + name + "': " + e.what());
    }
    // Recorded as the resolver gave it, before any "set" is applied. The entry is weak, so a
    // prepared template does not keep its JSON alive.
    sources_->emplace_back(name, doc);
    return doc;
  }
  // `path` holds the parent's path on entry and again on return: one buffer per template, grown and
  // cut back, so that deep trees cost no quadratic copies.
  PreparedObject readObject(const json& node, Scope& scope, std::string& path) {
    const std::size_t parentLength = path.size();
    const auto enter = [&](std::string_view name) {
      if (!path.empty()) path += '/';
      path += name;
    };
    if (!node.is_object()) {
      enter("?");
      fail(scope, path, "an object must be a JSON object");
    }
    const bool isRoot = !scope.rootRead;
    std::string name = isRoot ? scope.templateName : "";
    if (node.contains("name")) {
      if (!node["name"].is_string()) {
        enter("?");
        fail(scope, path, "'name' must be a text");
      }
      name = node["name"].get<std::string>();
    }
    // An include without a name goes by the name of its template, the same rule that paths in
    // "set" follow.
    if (name.empty() && node.contains("template") && node["template"].is_string()) name = node["template"];
    // A nameless object is entered as "?" so that the errors below can still point to its place.
    enter(name.empty() ? "?" : name);
    // An include adds no depth or level of its own, because the included root takes its place in
    // the tree. It returns before the counters are touched.
    if (node.contains("template")) {
      PreparedObject included = include(node, scope, path);
      path.resize(parentLength);
      return included;
    }
    // Counted before the children are read, so the recursion stops here too: level 256 passes,
    // level 257 fails.
    if (++depth_ > kMaxTemplateDepth)
      fail(scope, path, "objects nest deeper than " + std::to_string(kMaxTemplateDepth) + " levels");
    allowOnly(node, {"name", "active", "rect", "transform", "components", "children"}, scope, path);
    if (name.empty()) fail(scope, path, "an object needs a 'name'");
    if (node.contains("rect") && node.contains("transform")) fail(scope, path, "give either 'rect' or 'transform'");

    PreparedObject object;
    object.name = std::move(name);
    object.hasRect = node.contains("rect");
    object.hasTransform = node.contains("transform");
    // Set before the components and children are read: the components need the root's level, and
    // the children must not be taken for the root and given the template's name.
    if (isRoot) {
      scope.rootRead = true;
      scope.rootLevel = level_;
    }
    object.active = readActive(node, scope, path);
    readPlacements(node, object.placements, scope, path);
    readComponents(node, object, scope, path);
    if (node.contains("children")) {
      if (!node["children"].is_array()) fail(scope, path, "'children' must be a list");
      ++level_;
      for (const json& child : node["children"]) object.children.push_back(readObject(child, scope, path));
      --level_;
    }
    --depth_;
    path.resize(parentLength);
    return object;
  }

  PreparedObject include(const json& node, Scope& scope, const std::string& path) {
    // "components" and "children" are refused on an include; its components are changed through
    // "set".
    allowOnly(node, {"template", "name", "active", "rect", "transform", "set"}, scope, path);
    if (!node["template"].is_string()) fail(scope, path, "'template' must be a template name");
    const std::string name = node["template"].get<std::string>();
    // The chain holds just the templates still open, so two buttons side by side may include the
    // same template. If a includes b and b includes a, the message shows "a -> b -> a".
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
      std::string cycle;
      for (const std::string& t : chain_) cycle += t + " -> ";
      fail(scope, path, "template '" + name + "' includes itself (" + cycle + name + ")");
    }
    auto doc = templateJson(scope, path, name);
    if (node.contains("set")) {
      try {
        // The resolver's document is shared, so the changes go into a copy, and doc keeps that
        // copy alive while it is read.
        doc = std::make_shared<const json>(withOverrides(*doc, node["set"]));
      } catch (const std::invalid_argument& e) {
        fail(scope, path, "'set' of template '" + name + "': " + e.what());
      }
    }

    // The included root sits at the level of the including object, so inside the included template
    // references start from there.
    Scope inner{name, " (in template '" + scope.templateName + "' at '" + path + "')", false, level_};
    chain_.push_back(name);
    std::string innerPath;
    PreparedObject object = readObject(*doc, inner, innerPath);
    chain_.pop_back();
    // Still false only when this template's root is itself an include; the included root then
    // serves as the root of both.
    if (!scope.rootRead) {
      scope.rootRead = true;
      scope.rootLevel = level_;
    }

    if (node.contains("name")) object.name = node["name"].get<std::string>();
    // Read only when given: readActive() answers true for a missing key, which would switch on a
    // root that its own template leaves inactive.
    if (node.contains("active")) object.active = readActive(node, scope, path);
    // Kept apart from the object's own placements, because the builder applies these after the
    // children are built. With includes nested root in root, the inner one adds its entry first,
    // so the outermost is applied last and wins.
    readPlacements(node, object.includePlacements, scope, path);
    return object;
  }

  static bool readActive(const json& node, const Scope& scope, const std::string& path) {
    if (!node.contains("active")) return true;
    if (!node["active"].is_boolean()) fail(scope, path, "'active' must be true or false");
    return node["active"].get<bool>();
  }

  static void readPlacements(const json& node, std::vector<PreparedPlacement>& out, const Scope& scope,
                             const std::string& path) {
    for (const char* key : {"rect", "transform"}) {
      if (!node.contains(key)) continue;
      const bool isRect = key == std::string_view("rect");
      const json& given = node[key];
      // The place is stored as text, since the scope and path are gone by the time the builder
      // reads the fields.
      PreparedPlacement placement{isRect, json(), where(scope, path)};
      if (isRect && given.is_string()) {
        try {
          // Parsed here, so a bad line fails before any object is made and the builder meets only
          // fields.
          placement.fields = rectFieldsOf(given.get<std::string>());
        } catch (const std::invalid_argument& e) {
          fail(scope, path, "rect '" + given.get<std::string>() + "': " + e.what());
        }
      } else if (!given.is_object()) {
        fail(scope, path, isRect ? "'rect' must be a one-line rect or an object" : "'transform' must be an object");
      } else {
        placement.fields = given;
      }
      out.push_back(std::move(placement));
    }
  }

  void readComponents(const json& node, PreparedObject& object, const Scope& scope, const std::string& path) {
    if (!node.contains("components")) return;
    if (!node["components"].is_array()) fail(scope, path, "'components' must be a list");
    for (const json& spec : node["components"]) {
      if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
        fail(scope, path, "each component needs a \"type\"");
      const std::string type = spec["type"].get<std::string>();
      // The prepared component keeps this pointer and the builder uses it on each build, so the
      // entry must outlive the prepared template.
      const ComponentRegistry::Entry* entry = ComponentRegistry::instance().find(type);
      if (!entry) fail(scope, path, "unknown component type '" + type + "'");
      // Must come before the copy of the spec below, because copying JSON recurses.
      if (nestsDeeperThan(spec, kMaxJsonNesting))
        fail(scope, path, "component '" + type + "' nests deeper than " + std::to_string(kMaxJsonNesting) + " levels");
      // The builder looks up references from the ancestor at this level. For a button included at
      // level 2 that is the button, so "txt" is sought below it and not below the screen's root.
      PreparedComponent component{entry, spec, where(scope, path) + ", component '" + type + "'", scope.rootLevel};
      // The type has served to find the entry and is no field of the component.
      component.fields.erase("type");
      if (component.fields.contains("style")) {
        const json& style = component.fields["style"];
        if (!style.is_string()) fail(scope, path, "component '" + type + "': 'style' must be a style name");
        component.source += " with style '" + style.get<std::string>() + "'";
        // The style reference above points into the fields replaced here, so it must not be used
        // after this line.
        component.fields = styled(component.fields, scope, path);
      }
      object.components.push_back(std::move(component));
    }
  }

  // The component's fields over those of its style: the fields given beside the style win.
  json styled(const json& fields, const Scope& scope, const std::string& path) {
    const std::string name = fields["style"].get<std::string>();
    const json& all = styles();
    if (!all.contains(name)) fail(scope, path, "unknown style '" + name + "' (not in " + kStylesTemplate + ".json)");
    // Merged key by key: a style with size 40 and a colour, beside a given size of 60, yields 60
    // and the style's colour. A list or object given beside the style replaces the style's whole.
    json merged = all[name];
    for (const auto& [key, value] : fields.items())
      if (key != "style") merged[key] = value;
    return merged;
  }

  const json& styles() {
    // Fetched only when a component names a style, so the styles become a source of just those
    // templates that use them, and a change to them leaves the others valid. Without a styles
    // template the set is empty and the name asked for is reported as unknown.
    if (styles_) return *styles_;
    styles_ = assets_.hasTemplate(kStylesTemplate) ? templateJson(Scope{}, "", kStylesTemplate)
                                                   : std::make_shared<const json>(json::object());
    if (!styles_->is_object())
      throw TemplateError(std::string(kStylesTemplate) + ".json must map style names to fields");
    // The whole set is checked, not just the style asked for. A "type" or "style" inside one would
    // reach the component as a field, as the merge drops only the component's own "style".
    for (const auto& [name, fields] : styles_->items())
      if (!fields.is_object() || fields.contains("type") || fields.contains("style"))
        throw TemplateError(std::string(kStylesTemplate) + ".json: style '" + name +
                            "' must be an object of component fields (no 'type' or 'style')");
    return *styles_;
  }

  AssetResolver& assets_;
  std::vector<std::pair<std::string, std::weak_ptr<const json>>>* sources_ = nullptr;
  std::shared_ptr<const json> styles_;  // read on first use
  std::vector<std::string> chain_;      // templates being read, outermost first
  int depth_ = 0;                       // of the object being read, counted across includes
  std::size_t level_ = 0;               // of the object being read in the whole tree (the root is 0)
};

}  // namespace

std::shared_ptr<const PreparedTemplate> prepareTemplate(std::string_view templateName, AssetResolver& assets) {
  // Each call gets a new preparer, because a read that throws leaves the chain, depth and level as
  // they were at that point.
  return TemplatePreparer(assets).prepare(templateName);
}

}  // namespace engine
