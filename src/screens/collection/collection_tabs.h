#pragma once
// The tabs of the collection book: the toggles under a "mainTabGroup", in child order, and the
// unlock progress each page tab shows ("txtCount" a / b, "countBar/countP" filled to a / b).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/widgets/toggle.h"
#include "rewards/baolu_module.h"

namespace modules::baolu {

// The toggles of the group's children, in order; a child without one is skipped.
std::vector<engine::Toggle*> tabsOf(const engine::GameObject& tabGroup);
// Joins every tab to the group's ToggleGroup and calls `onTab(i)` whenever tab i is switched on.
void onTabOn(const engine::GameObject& tabGroup, engine::Component& owner, std::function<void(int)> onTab);
// Switches tab i on and calls its listeners, even when it was on already.
void switchTabOn(const engine::GameObject& tabGroup, int tab);
// Each tab's count and bar from the unlock data of its group key; a key without data shows "0/0"
// and an empty bar.
void showTabProgress(const engine::GameObject& tabGroup, const std::map<std::int32_t, UnlockProgress>& unlockData,
                     const std::function<std::int32_t(int tab)>& keyOfTab);

}  // namespace modules::baolu
