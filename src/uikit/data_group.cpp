/*
 * Pairs the slots in views with the entries of array by position. init stores the data, rebuilds
 * the slots from the children, hands out positions and callbacks, and only then draws through
 * flushData, which may first grow the list. A slot may be null, when a child has no item, and
 * drawing passes over it.
 */
#include "uikit/data_group.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"

BaseItemRender& attachItem(engine::GameObject& object, const std::string& typeName) {
  const auto* entry = engine::ComponentRegistry::instance().find(typeName);
  std::shared_ptr<engine::Component> made = entry ? entry->make() : nullptr;
  if (!dynamic_cast<BaseItemRender*>(made.get()))
    throw std::invalid_argument("item type '" + typeName + "' is no registered list item");
  // The exact type is compared, so an item of a base or derived type does not count as already
  // attached. When a match exists, the instance just made is dropped.
  const engine::Component& fresh = *made;  // typeid of a plain reference: no call in its operand
  for (auto* existing : object.GetComponents<BaseItemRender>())
    if (typeid(*existing) == typeid(fresh)) return *existing;
  return *static_cast<BaseItemRender*>(object.AddComponent(std::move(made)));
}

DataGroup& DataGroup::init(std::optional<Data> data, std::string type, std::vector<BaseItemRender*> itemAry,
                           Action selectAction, Action renderAction, ClickModeEnum clickMode, Action overAction) {
  array = std::move(data);
  itemType = std::move(type);
  // Needs itemType set first, since it decides whether items are attached or just looked up.
  addClassInChild();
  // The children fix the number of slots: with three children, a fourth given item is ignored, and
  // with two given items the third slot keeps its child's item.
  for (std::size_t i = 0; i < itemAry.size() && i < views.size(); ++i) views[i] = itemAry[i];
  for (std::size_t i = 0; i < views.size(); ++i) {
    BaseItemRender* item = views[i].get();
    if (!item) continue;
    item->index = static_cast<int>(i);
    item->selectAction = selectAction;
    item->renderAction = renderAction;
    item->overAction = overAction;
    item->clickMode = clickMode;
  }
  flushData();
  return *this;
}

void DataGroup::addClassInChild() {
  views.clear();
  for (const auto& child : gameObject().children())
    views.emplace_back(itemType.empty() ? child->GetComponent<BaseItemRender>() : &attachItem(*child, itemType));
}

// Nothing is redrawn until the next flush; then, with three slots and three entries, the item that
// drew entry 0 draws entry 2.
void DataGroup::revertViews() { std::reverse(views.begin(), views.end()); }

void DataGroup::flushData(std::optional<Data> data) {
  array = std::move(data);
  flushData();
}

void DataGroup::flushData() {
  // growTo copies the item in the first slot, so a list without slots cannot grow.
  if (views.empty()) return;
  if (autoCreateChildWithData && array && views.size() < array->size()) {
    engine::Log::error("addCount:" + std::to_string(array->size() - views.size()));
    growTo(array->size());
  }
  for (std::size_t i = 0; i < views.size(); ++i)
    if (BaseItemRender* item = views[i].get()) item->updateData(entryAt(i));
}

void DataGroup::upateInIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= views.size()) return;
  if (BaseItemRender* item = views[index].get()) item->updateData(entryAt(index));
}

// The empty value returned past the end is what makes a plain item hide itself.
std::any DataGroup::entryAt(std::size_t i) const { return array && i < array->size() ? (*array)[i] : std::any{}; }

void DataGroup::growTo(std::size_t count) {
  BaseItemRender* first = views.front().get();
  if (!first) return;
  engine::GameObject& original = first->gameObject();
  while (views.size() < count) {
    engine::GameObject* copy = engine::Instantiate(original, original.parent());
    BaseItemRender* item = nullptr;
    // The object may carry several items; the copy's slot takes the first one of exactly the same
    // type as the original.
    for (auto* candidate : copy->GetComponents<BaseItemRender>())
      if (!item && typeid(*candidate) == typeid(*first)) item = candidate;
    if (!item) return;
    item->index = static_cast<int>(views.size());
    // The copy constructor leaves the callbacks out, so without this a grown item would report no
    // selection.
    item->copyBehaviourFrom(*first);
    views.emplace_back(item);
  }
}

void DataGroup::remapReferences(const engine::CloneMap& copies) {
  for (auto& view : views) copies.remap(view);
}
