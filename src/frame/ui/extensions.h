#pragma once
// Small utilities on interface objects and sets.
#include <functional>
#include <set>
#include <vector>

#include "platform/routine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"

namespace kestrel::utils {

struct Extensions {
  // Local position zero, scale one, no rotation.
  static void resetMatrix(engine::Transform& tf);
  // Destroys the children, last to first.
  static void removeAllChildren(engine::GameObject& go);
  template <class T>
  static T* AddComponentOnce(engine::GameObject& go) {
    T* existing = go.GetComponent<T>();
    return existing ? existing : go.AddComponent<T>();
  }
  template <class T>
  static void AddRange(std::set<T>& set, const std::vector<T>* items) {
    if (items) set.insert(items->begin(), items->end());
  }
  template <class T>
  static std::vector<T> ToArray(const std::set<T>& set) {
    return {set.begin(), set.end()};
  }
  // On every value change of a toggle below `tg`: callback(the group's first toggle that is on, or
  // null).
  static void regValueChanged(engine::ToggleGroup& tg, std::function<void(engine::Toggle*)> callback);
  // Turns on the index-th toggle below `tg` (in child order) and the others off; `callback` says
  // whether the toggles' change listeners run.
  static void NotifyToggleOn(engine::ToggleGroup& tg, int index, bool callback);
  // Shows `go`, then hides it again `time` seconds later (whole milliseconds) unless it is gone.
  static engine::Routine SetActiveAsync(engine::GameObject& go, float time);
};

}  // namespace kestrel::utils
