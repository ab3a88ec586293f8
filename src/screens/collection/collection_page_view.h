#pragma once
// What the three views of the collection book share: a column of page tabs ("mainTabGroup") whose
// parameter set maps a tab's index to its group key, each tab's unlock progress, the scrolling list
// of items ("Scroll View/Viewport/Content") and the one-at-a-time detail viewer ("detail"), opened
// at the clicked item. A click that ends a drag of the list opens nothing. By keys: the focus goes
// over tabs and items, Enter opens one; in the detail viewer Left / Right page it and Esc closes it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/battle/card_base_vo.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/baolu_module.h"
#include "uikit/data_group.h"
#include "uikit/ui_scroll_one.h"

namespace modules::baolu {

// The paths every view of the book binds, from the view's object; the template check proves each
// view has them.
inline constexpr std::string_view kCollectionPagePaths[] = {
    "mainTabGroup", "Scroll View", "Scroll View/Viewport/Content", "detail", "detail/item", "detail/btnNext",
    "detail/btnPrev"};
inline constexpr kestrel::ui::ViewChildren kMagicWeaponPageChildren{"BaoluMagicWeaponView", "uires.abd", "BaoluPanel",
                                                                    "magicWeaponView", kCollectionPagePaths};
inline constexpr kestrel::ui::ViewChildren kDrugPageChildren{"BaoluDrugView", "uires.abd", "BaoluPanel", "drugView",
                                                             kCollectionPagePaths};

class CollectionPageView : public kestrel::ui::basic::BaseView<BaoluModule, BaoluPanel> {
 public:
  using Items = std::vector<const CardBaseVo*>;
  // Checked against the shared path list, which every view's declaration uses.
  using Child = kestrel::ui::ViewChild<kMagicWeaponPageChildren>;

  DataGroup* dg() const;
  UIScrollOne* uIScrollOne() const;
  // The group key of tab i: its entry in the tab group's parameter set.
  std::int32_t tabKey(int tab) const;
  // Fills the list, binds the tabs and the detail viewer and computes the progress; then the
  // view's own start (a tab switched on, or its single list filled).
  void setUp();
  // Opens the detail viewer at item `index` of what it shows; a click on an item does this.
  void openDetail(int index);
  void closeDetail();
  bool detailOpen() const;

 protected:
  // A child every view declares, found from the view's object.
  engine::GameObject& part(Child path) const;
  // The kind whose unlock data the progress reads (CardItemType).
  virtual std::int32_t kind() const = 0;
  // Makes the view's list items under `content` until it holds `count`.
  virtual void growItems(engine::GameObject& content, std::size_t count) = 0;
  virtual void start() = 0;
  virtual void onTab(int tab) { (void)tab; }
  // The list the detail viewer pages through.
  virtual const Items& detailItems() const = 0;
  // The item of the detail viewer, made ready to be drawn (its item class attached).
  virtual void readyDetailItem(engine::GameObject& item) = 0;

  void fillList(const Items& items);
  // The detail viewer on `items` at `index`.
  void bindDetail(const Items& items, int index);

 private:
  void bindKeys();
};

}  // namespace modules::baolu
