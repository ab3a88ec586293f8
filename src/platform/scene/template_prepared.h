#pragma once
// A template read once into the tree it builds: every object with its name, kind, placements and
// components, their fields already merged with their styles and the "set" of the includes above
// them, one-line rects already read. Building from it walks no template JSON, so the screens that
// build the same pieces many times (card faces, status views, panels) pay the reading once.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component_registry.h"

namespace engine {

struct PreparedPlacement {
  bool isRect = false;      // "rect", else "transform"
  nlohmann::json fields;    // the fields of a one-line rect already spelled out
  std::string objectWhere;  // the object's place in its template, for errors
};

struct PreparedComponent {
  const ComponentRegistry::Entry* entry = nullptr;
  nlohmann::json fields;   // without "type" and "style"
  std::string source;      // the component's place in its template, for errors
  std::size_t rootLevel;   // how deep the root of the template it was written in lies: its references' origin
};

struct PreparedObject {
  std::string name;
  bool hasRect = false;  // of its own object (not of an include over it): decides its kind
  bool hasTransform = false;
  bool active = true;
  std::vector<PreparedPlacement> placements;         // its own, before its components
  std::vector<PreparedPlacement> includePlacements;  // of the includes over it, after its children
  std::vector<PreparedComponent> components;
  std::vector<PreparedObject> children;
};

struct PreparedTemplate {
  PreparedObject root;
  // Every template JSON the tree was read from (its own, its includes', the styles), as the
  // resolver gave it: the prepared tree holds while the resolver gives the same again.
  std::vector<std::pair<std::string, std::weak_ptr<const nlohmann::json>>> sources;
};

// Reads the template through `assets`. Throws TemplateError as building it would.
std::shared_ptr<const PreparedTemplate> prepareTemplate(std::string_view templateName, AssetResolver& assets);

}  // namespace engine
