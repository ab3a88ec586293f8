#pragma once
// The collection book's screen: the main tabs choose the page shown (cards, magic weapons, elixirs)
// and "btn_close" closes the book. By keys: the focus goes over tabs, page tabs and items, Enter
// presses, Esc closes the book (or the detail viewer while it is open).
#include <string_view>

#include "frame/ui/view_children.h"
#include "rewards/baolu_module.h"

namespace modules::baolu {

class CollectionPageView;

inline constexpr std::string_view kBaoluPaths[] = {"mainTabGroup", "btn_close", "cardView", "magicWeaponView",
                                                   "drugView"};
inline constexpr kestrel::ui::ViewChildren kBaoluChildren{"BaoluView", "uires.abd", "BaoluPanel", "", kBaoluPaths};

class BaoluView : public BaoluPanel::View {
 public:
  using Child = kestrel::ui::ViewChild<kBaoluChildren>;

  // Makes the three views, each filled at once, connects the tabs, the close button and the keys
  // and applies the first main tab that is on.
  void setUp();
  // The views in the order of the main tabs: cards, magic weapons, elixirs.
  CollectionPageView& page(int index) const;

 private:
  engine::GameObject& child(Child path) const;
  void showPage(int index);
};

}  // namespace modules::baolu
