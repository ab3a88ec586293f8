/*
 * Issues the hide and show commands that go with each change of the stack.
 */
#include "uikit/pane_navigator.h"

#include <algorithm>

#include "frame/commands.h"

void PaneNavigator::insert(int id, const std::vector<int>& clearLastID) {
  if (!stack.empty()) {
    const int top = stack.back();
    kestrel::ui::HideViewCmd(top).execute();
    // With 1, 2 stacked and 2 in `clearLastID`, inserting 3 leaves 1, 3, so going back shows 1.
    if (std::find(clearLastID.begin(), clearLastID.end(), top) != clearLastID.end()) stack.pop_back();
  }
  stack.push_back(id);
}

void PaneNavigator::showBack() {
  if (stack.empty()) return;
  kestrel::ui::HideViewCmd(stack.back()).execute();
  stack.pop_back();
  if (!stack.empty()) kestrel::ui::ShowViewCmd(stack.back()).execute();
}
