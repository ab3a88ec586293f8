#pragma once
// The keyword explanations beside a card: one line per entry of the card's tipsCardDec, from the
// language keys "card_skill_tip_<n>", to the right of the card, or to its left near the right edge.
#include <string_view>

#include "data/records/battle/card_base_vo.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

inline constexpr std::string_view kCardSkillTipPaths[] = {"txtTips"};
inline constexpr kestrel::ui::ViewChildren kCardSkillTipChildren{
    "CardSkillTipView", kTipManagerEntry.pack, kTipManagerEntry.prefab, "cardSkillTip", kCardSkillTipPaths};

class CardSkillTipView : public kestrel::ui::basic::BaseView<TipManagerModule, TipManagerPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kCardSkillTipChildren>;
  static constexpr const char* kTipKeyPrefix = "card_skill_tip_";
  // How close to the right edge of the screen the lines may come before they go left of the card.
  static constexpr float kEdgeMargin = 60;
  engine::Ref<engine::RectTransform> cardRt;

  // With no card the tip hides.
  void showTip(const CardBaseVo* card, engine::Ref<engine::RectTransform> cardRect);

 protected:
  void Update() override { place(); }

 private:
  engine::GameObject& txtTips() const;
  void place();
};

}  // namespace modules::tipmanager
