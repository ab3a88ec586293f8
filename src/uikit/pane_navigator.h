#pragma once
// A back stack of module screens: a new screen goes on top and hides the one below (dropping it when
// the caller says that screen cannot be come back to); going back hides the top and shows the one
// under it.
#include <vector>

#include "platform/scene/component.h"

class PaneNavigator : public engine::Cloneable<PaneNavigator> {
 public:
  std::vector<int> stack;  // module IDs, the top last

  void insert(int id, const std::vector<int>& clearLastID = {});
  void showBack();
};
