/*
 * Tops up a list with children built from one template, each named by its index.
 */
#include "screens/loot/list_items.h"

#include <string>

#include "frame/modules_manager.h"
#include "platform/scene/template.h"

namespace modules::battleloots {

void growListItems(engine::GameObject& list, std::size_t count, std::string_view templateName, std::string_view prefix) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  // Counting starts at the children already there: with 3 present and a count of 5, only items 3
  // and 4 are made.
  for (std::size_t i = list.children().size(); i < count; ++i) {
    engine::GameObject* item = engine::instantiateTemplate(templateName, resolver, &list);
    item->name = std::string(prefix) + std::to_string(i);
  }
}

}  // namespace modules::battleloots
