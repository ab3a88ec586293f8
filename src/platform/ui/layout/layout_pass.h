#pragma once
// One layout of a tree: every active layout group and content size fitter under a root. Per axis
// (widths first, then heights, which may depend on them) the groups work out their sizes from the
// deepest up, then fitters size their objects and groups place their children from the top down.
// The lists it works with keep their capacity from pass to pass, so a pass does not allocate once
// the tree stopped growing.
#include <cstdint>
#include <vector>

#include "platform/ui/layout/layout_roles.h"
#include "platform/ui/layout/layout_types.h"

namespace engine {

class ContentSizeFitter;
class GameObject;
class ILayoutElement;
class LayoutGroup;

class LayoutPass {
 public:
  void run(GameObject& root);

 private:
  struct Range {
    std::uint32_t first = 0, end = 0;
  };
  struct Node {
    GameObject* object;
    LayoutGroup* group;
    ContentSizeFitter* fitter;
    Range children;  // in children_
    Range elements;  // the object's own layout elements, in elements_ (for its fitter)
  };
  // The layout components of an object, among its enabled components.
  struct Controllers {
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
  };

  void collect(GameObject& object);
  Controllers controllersOf(const GameObject& object);
  // Appends the object's layout elements to elements_; false (and nothing appended) when a
  // LayoutElement takes the object out of its parent's layout.
  bool addElements(const GameObject& object, bool asChild);
  void runAxis(int axis);
  LayoutSizes measure(Range elements, int axis) const;

  LayoutRoleCache roles_;
  std::vector<Node> nodes_;  // parents before their descendants
  std::vector<LayoutChild> children_;
  std::vector<Range> childElements_;  // the elements of each of children_
  std::vector<const ILayoutElement*> elements_;
};

}  // namespace engine
