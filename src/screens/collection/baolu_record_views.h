#pragma once
// The magic weapons and the elixirs of the collection book, drawn as record items
// (ChapterMagicweaponUI). Magic weapons have a page tab per classification (the tab group's
// parameter set maps a tab to it); elixirs are one list, filled when the view is made, whose tab
// shows the progress of the elixirs' group.
#include "screens/collection/collection_page_view.h"

namespace modules::baolu {

// What the two share: the record items, and the detail viewer over the list shown.
class RecordPageView : public CollectionPageView {
 public:
  static constexpr float kItemScale = 0.55f;

  Items currentTabCards;

 protected:
  void growItems(engine::GameObject& content, std::size_t count) override;
  const Items& detailItems() const override { return currentTabCards; }
  void readyDetailItem(engine::GameObject& item) override;
};

class BaoluMagicWeaponView : public RecordPageView {
 protected:
  std::int32_t kind() const override;
  void start() override;
  void onTab(int tab) override;
};

class BaoluDrugView : public RecordPageView {
 protected:
  std::int32_t kind() const override;
  void start() override;
};

}  // namespace modules::baolu
