#pragma once
// The treasure screen: a start page with the closed chest (open it, or leave), then the chests'
// cards face down. A click turns a card over (what it shows counts as seen), a second click takes
// it; a card to choose opens the card pick first. A taken card, or one still turning, ignores
// clicks. Leaving by either page's exit finishes the map node. Keys: the focus over the cards and
// buttons, Enter turns or takes the focused card (on the start page with nothing focused, opens the
// chest), Esc leaves by the shown page's exit; an open card pick takes the keys while it is open.
#include <cstddef>
#include <string_view>

#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/treasure_module.h"

class BaseItemRender;
class DataGroup;

namespace modules::battleloots {
class CardSelView;
}

namespace modules::treasure {

class TreasureItem;

inline constexpr std::string_view kTreasurePaths[] = {"startView", "startView/btn_confirm", "startView/btn_exit",
                                                      "pickView",  "pickView/itemsGroup",   "pickView/btn_exit",
                                                      "cardSelView"};
inline constexpr kestrel::ui::basic::ModuleEntry kTreasureEntry = kestrel::ui::basic::moduleEntry<TreasureModule>();
inline constexpr kestrel::ui::ViewChildren kTreasureChildren{"TreasureView", kTreasureEntry.pack, kTreasureEntry.prefab,
                                                             "", kTreasurePaths};

class TreasureView : public kestrel::ui::basic::BaseView<TreasureModule, TreasurePanel> {
 public:
  using Child = kestrel::ui::ViewChild<kTreasureChildren>;

  // Connects the buttons, the list and the keys; a child missing from the screen fails naming it.
  void setUp();
  // Every showing starts on the start page.
  void Show(const kestrel::basic::Args& args) override;
  // The start page's confirm: the chests are filled and shown face down.
  void openChests();
  // What a click on a chest's card does.
  void clickEntry(TreasureItem& item);

 private:
  engine::GameObject& child(Child path) const;
  DataGroup& itemsGroup() const;
  battleloots::CardSelView& cardPick() const;
  void leave();
  // An open chest's loot: taken at once, or a card to choose in the card pick first.
  void take(std::size_t chest);
  void cardChosen(std::size_t chest);
};

}  // namespace modules::treasure
