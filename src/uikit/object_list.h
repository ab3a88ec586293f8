#pragma once
// A plain list of objects filled in a screen template, for code that picks among them by position.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class ObjectList : public engine::Cloneable<ObjectList> {
 public:
  std::vector<engine::Ref<engine::GameObject>> items;

  void remapReferences(const engine::CloneMap& copies) override {
    for (auto& item : items) copies.remap(item);
  }
};
