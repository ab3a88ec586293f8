/*
 * Handles the toggles that serve as tabs in the collection book. The functions keep no state and
 * agree on one numbering: a tab's index is its place among the direct children that carry a
 * Toggle, so the index given to onTab also fits switchTabOn and keyOfTab.
 */
#include "screens/collection/collection_tabs.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/toggle_group.h"

namespace modules::baolu {

namespace {
constexpr const char* kCount = "txtCount";
constexpr const char* kCountFill = "countBar/countP";
}  // namespace

std::vector<engine::Toggle*> tabsOf(const engine::GameObject& tabGroup) {
  std::vector<engine::Toggle*> tabs;
  for (const auto& child : tabGroup.children())
    if (auto* toggle = child->GetComponent<engine::Toggle>()) tabs.push_back(toggle);
  return tabs;
}

void onTabOn(const engine::GameObject& tabGroup, engine::Component& owner, std::function<void(int)> onTab) {
  const std::vector<engine::Toggle*> tabs = tabsOf(tabGroup);
  auto* group = tabGroup.GetComponent<engine::ToggleGroup>();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->group = group;
    tabs[i]->onValueChanged.AddListener([alive = engine::Ref<engine::Component>(&owner), onTab, i](bool on) {
      // Moving from tab 0 to tab 1 changes both toggles, but the off report of tab 0 is dropped
      // and only onTab(1) runs. The reference guards against an owner that is gone.
      if (alive && on) onTab(static_cast<int>(i));
    });
  }
}

void switchTabOn(const engine::GameObject& tabGroup, int tab) {
  const std::vector<engine::Toggle*> tabs = tabsOf(tabGroup);
  // An index outside the tabs does nothing, which also covers a group without tabs.
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
  engine::Toggle& toggle = *tabs[static_cast<std::size_t>(tab)];
  // Setting a toggle that is already on would be no change to report, so its listeners are invoked
  // directly.
  if (toggle.isOn()) toggle.onValueChanged.Invoke(true);
  else toggle.setIsOn(true);
}

void showTabProgress(const engine::GameObject& tabGroup, const std::map<std::int32_t, UnlockProgress>& unlockData,
                     const std::function<std::int32_t(int tab)>& keyOfTab) {
  int tab = 0;
  for (const auto& child : tabGroup.children()) {
    if (!child->GetComponent<engine::Toggle>()) continue;
    // The counter advances only past children with a Toggle, which keeps it equal to the index
    // used by tabsOf.
    const auto found = unlockData.find(keyOfTab(tab++));
    const UnlockProgress progress = found == unlockData.end() ? UnlockProgress{0, 0} : found->second;
    if (engine::GameObject* count = child->Find(kCount))
      if (auto* text = count->GetComponent<engine::Text>())
        text->text = std::to_string(progress.first) + "/" + std::to_string(progress.second);
    // A progress of 12 out of 48 fills the bar to 0.25; a total of 0 gives an empty bar instead of
    // a division by zero.
    if (engine::GameObject* fill = child->Find(kCountFill))
      if (auto* image = fill->GetComponent<engine::Image>())
        image->fillAmount = progress.second > 0 ? static_cast<float>(progress.first) / progress.second : 0.0f;
  }
}

}  // namespace modules::baolu
