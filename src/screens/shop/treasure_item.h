#pragma once
// One treasure entry (template "treasureItem"): face down it shows its card back ("state1"), turned
// up ("state2") what it holds: spirit stones with their amount, a card to choose, or the elixir or
// magic weapon of the card table in an elixir slot item (DrugItemUI on "state2/drug_icon"); a turned one is marked "to take", a taken one "taken". Its entry
// is the chest's place in the treasure model (boxed std::size_t).
#include <string_view>

#include "frame/ui/view_children.h"
#include "rewards/treasure_module.h"
#include "uikit/base_item_render.h"

namespace modules::treasure {

inline constexpr std::string_view kTreasureItemPaths[] = {
    "state1",          "state1/bg_front", "state2",         "state2/img_icon", "state2/drug_icon",
    "state2/tex_name", "state2/img_pick", "state2/img_finish", "turnAnim",      "turnAnim/back"};
inline constexpr kestrel::ui::ViewChildren kTreasureItemChildren{"TreasureItem", "uires.abd", "treasureItem", "",
                                                                 kTreasureItemPaths};

class TreasureItem : public engine::Cloneable<TreasureItem, BaseItemRender> {
 public:
  using Child = kestrel::ui::ViewChild<kTreasureItemChildren>;
  static constexpr const char* kTemplate = "treasureItem";
  static constexpr const char* kMoneyPicture = "icon_talisman_26";
  static constexpr const char* kCardPicture = "icon_talisman_27";
  static constexpr const char* kTurnSound = "sfx_card_turn";

  // The chest this entry shows, or null without one.
  TreasureLootVo* chest() const;
  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;
  // Starts turning the card over.
  void turn();
  bool turning() const;

 private:
  engine::GameObject& child(Child path) const;
  void showBack(const TreasureLootVo& chest) const;
  void showFace(const battle::LootVo& loot) const;
};

}  // namespace modules::treasure
