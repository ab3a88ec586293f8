/*
 * Classifies a component by its dynamic type, casting on the first sight of a type and answering
 * from the known_ list afterwards.
 */
#include "platform/ui/layout/layout_roles.h"

#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"

namespace engine {

LayoutRoles LayoutRoleCache::of(const Component& component) {
  // typeid needs the complete, polymorphic Component to yield the object's real type rather than
  // the static one.
  const std::type_info* type = &typeid(component);
  for (const auto& [known, roles] : known_)
    if (known == type) return roles;
  const LayoutRoles roles{dynamic_cast<const LayoutGroup*>(&component) != nullptr,
                          dynamic_cast<const ContentSizeFitter*>(&component) != nullptr,
                          dynamic_cast<const ILayoutElement*>(&component) != nullptr,
                          dynamic_cast<const LayoutElement*>(&component) != nullptr};
  return known_.emplace_back(type, roles).second;
}

}  // namespace engine
