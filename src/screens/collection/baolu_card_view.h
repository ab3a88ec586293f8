#pragma once
// The cards of the collection book, a page tab per profession (the tab group's parameter set maps a
// tab to its profession). The detail viewer shows the upgraded version of the clicked card while
// "togLevel" is on, except for profession 11, whose cards have no upgrades: there the toggle hides.
#include <string_view>

#include "platform/ui/widgets/toggle.h"
#include "screens/collection/collection_page_view.h"

namespace modules::baolu {

inline constexpr std::string_view kCardPagePaths[] = {
    "mainTabGroup", "Scroll View", "Scroll View/Viewport/Content", "detail", "detail/item", "detail/btnNext",
    "detail/btnPrev", "detail/togLevel"};
inline constexpr kestrel::ui::ViewChildren kCardPageChildren{"BaoluCardView", "uires.abd", "BaoluPanel", "cardView",
                                                             kCardPagePaths};

class BaoluCardView : public CollectionPageView {
 public:
  using CardChild = kestrel::ui::ViewChild<kCardPageChildren>;
  // The profession whose cards have no upgraded versions.
  static constexpr std::int32_t kNoUpgradeProfession = 11;
  static constexpr float kItemScale = 0.55f;

  Items currentTabCards;
  // The upgraded version of each card of currentTabCards, in the same order (a card without one
  // stands for itself).
  Items currentTabLevelUpCards;
  bool showLevelUpCard = false;
  bool ignorLevelUp = false;

 protected:
  std::int32_t kind() const override;
  void growItems(engine::GameObject& content, std::size_t count) override;
  void start() override;
  void onTab(int tab) override;
  const Items& detailItems() const override;
  void readyDetailItem(engine::GameObject& item) override;

 private:
  engine::Toggle& togLevel() const;
  void onTogLevel(bool on);
};

}  // namespace modules::baolu
