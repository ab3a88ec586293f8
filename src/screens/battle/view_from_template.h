#pragma once
// A dialog or screen built from its interface template under a parent, with the view the template
// carries; a template without that view fails naming both. Its children, found by declared path.
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/modules_manager.h"
#include "frame/ui/view_children.h"
#include "platform/scene/template.h"

namespace modules::battle {

template <class View>
View& viewFromTemplate(std::string_view templateName, std::string_view viewName, engine::GameObject& parent) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* object = engine::instantiateTemplate(templateName, resolver, &parent);
  auto* view = object->GetComponent<View>();
  if (!view) {
    engine::Destroy(object);
    throw std::runtime_error("template '" + std::string(templateName) + "' has no " + std::string(viewName));
  }
  return *view;
}

// The view's child at a declared path; a screen that lacks it fails naming the view and the path.
template <const kestrel::ui::ViewChildren& Children>
engine::GameObject& requiredChild(const engine::GameObject& view, kestrel::ui::ViewChild<Children> path) {
  engine::GameObject* found = path.findIn(view);
  if (!found)
    throw std::runtime_error(std::string(Children.view) + " '" + view.name + "' has no child '" +
                             std::string(path.path()) + "'");
  return *found;
}

}  // namespace modules::battle
