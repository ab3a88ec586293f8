#pragma once
// Small utilities on interface objects and sets.
#include <set>
#include <vector>

#include "platform/routine.h"
#include "platform/scene/game_object.h"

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
  // Shows `go`, then hides it again `time` seconds later (whole milliseconds) unless it is gone.
  static engine::Routine SetActiveAsync(engine::GameObject& go, float time);
};

}  // namespace kestrel::utils
