/*
 * Turns an object tree into flat lists once, then runs both axes over those lists. collect()
 * records each object that has a group or a fitter, with ranges into the shared child and element
 * vectors, and runAxis() measures and places from them. Ranges hold indices, not pointers, since
 * the vectors may reallocate while the tree is still being walked. The widths must be settled
 * before the heights are measured, because a wrapped text's height depends on its rectangle's
 * width.
 */
#include "platform/ui/layout/layout_pass.h"

#include <span>

#include "platform/scene/game_object.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/layout_measure.h"

namespace engine {

void LayoutPass::run(GameObject& root) {
  collect(root);
  if (!nodes_.empty()) {
    runAxis(0);
    runAxis(1);
  }
  // No pointers into the scene outlive the pass.
  nodes_.clear();
  children_.clear();
  childElements_.clear();
  elements_.clear();
}

// The first enabled component of each kind wins and later ones are ignored. The cached roles limit
// dynamic_cast to components that will pass it.
LayoutPass::Controllers LayoutPass::controllersOf(const GameObject& object) {
  Controllers found;
  const Component* placement = &object.transform();
  for (const auto& c : object.components()) {
    if (c.get() == placement || !c->enabled() || c->isDestroyed()) continue;
    const LayoutRoles roles = roles_.of(*c);
    if (roles.group && !found.group) found.group = dynamic_cast<LayoutGroup*>(c.get());
    if (roles.fitter && !found.fitter) found.fitter = dynamic_cast<ContentSizeFitter*>(c.get());
  }
  return found;
}

bool LayoutPass::addElements(const GameObject& object, bool asChild) {
  const std::size_t first = elements_.size();
  const Component* placement = &object.transform();
  for (const auto& c : object.components()) {
    if (c.get() == placement || !c->enabled() || c->isDestroyed()) continue;
    const LayoutRoles roles = roles_.of(*c);
    // Only a parent's layout honours ignoreLayout; a fitter measuring its own object skips this
    // check.
    if (asChild && roles.overrides && dynamic_cast<const LayoutElement*>(c.get())->ignoreLayout) {
      // Texts or images earlier in the component list may already have been appended.
      elements_.resize(first);
      return false;
    }
    if (roles.element) elements_.push_back(dynamic_cast<const ILayoutElement*>(c.get()));
  }
  return true;
}

void LayoutPass::collect(GameObject& object) {
  // Returning here drops the whole subtree, since the recursion below is skipped too.
  if (!object.activeSelf() || object.isDestroyed()) return;
  if (object.rectTransform()) {
    const Controllers found = controllersOf(object);
    if (found.group || found.fitter) {
      Node node{&object, found.group, found.fitter, {}, {}};
      // A fitter sizes its object by the object's own elements.
      node.elements.first = static_cast<std::uint32_t>(elements_.size());
      if (found.fitter) addElements(object, false);
      node.elements.end = static_cast<std::uint32_t>(elements_.size());
      node.children.first = static_cast<std::uint32_t>(children_.size());
      if (found.group)
        for (const auto& child : object.children()) {
          if (!child->activeSelf() || child->isDestroyed() || !child->rectTransform()) continue;
          const auto first = static_cast<std::uint32_t>(elements_.size());
          if (!addElements(*child, true)) continue;
          children_.push_back({child->rectTransform(), {}});
          childElements_.push_back({first, static_cast<std::uint32_t>(elements_.size())});
        }
      node.children.end = static_cast<std::uint32_t>(children_.size());
      nodes_.push_back(node);
    }
  }
  // Descending only after the node is stored keeps its children in one unbroken range and puts
  // parents before descendants in nodes_.
  for (const auto& child : object.children()) collect(*child);
}

LayoutSizes LayoutPass::measure(Range elements, int axis) const {
  return combineLayoutSizes(std::span(elements_.data() + elements.first, elements.end - elements.first), axis);
}

void LayoutPass::runAxis(int axis) {
  auto childrenOf = [this](const Node& n) {
    return std::span<LayoutChild>(children_.data() + n.children.first, n.children.end - n.children.first);
  };
  // Deepest first: a nested group's sizes are known before its parent measures it.
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    const Node& n = nodes_[i];
    if (!n.group) continue;
    // Sizes are overwritten for each axis; setLayout() below gets the ones stored here.
    for (std::uint32_t c = n.children.first; c < n.children.end; ++c)
      children_[c].sizes = measure(childElements_[c], axis);
    n.group->calculateLayoutInput(axis, childrenOf(n));
  }
  // Outermost first: a group places its children before they place theirs.
  for (const Node& n : nodes_) {
    // The fitter goes first because a group such as StackLayoutGroup reads its object's size when
    // placing children.
    if (n.fitter) n.fitter->setLayout(axis, measure(n.elements, axis));
    if (n.group) n.group->setLayout(axis, childrenOf(n));
  }
}

}  // namespace engine
