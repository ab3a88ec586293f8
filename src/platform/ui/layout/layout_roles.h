#pragma once
// What part a component plays in layout, worked out once per component type. A layout pass looks
// at every component of the tree each frame, and asking each one with dynamic_cast costs far more
// than looking its type up; components with no part in layout (most of them) then cost no cast.
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

struct LayoutRoles {
  bool group = false;      // a LayoutGroup
  bool fitter = false;     // a ContentSizeFitter
  bool element = false;    // an ILayoutElement
  bool overrides = false;  // a LayoutElement, which may take its object out of the layout
};

class LayoutRoleCache {
 public:
  LayoutRoles of(const Component& component);

 private:
  // Few component types make up one game's interface: a short list compared by address beats a
  // hash table (type names would be compared as strings). A type known under two addresses (from
  // two shared libraries) merely gets two entries.
  std::vector<std::pair<const std::type_info*, LayoutRoles>> known_;
};

}  // namespace engine
