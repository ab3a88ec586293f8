#pragma once
// The card choice from a list (for buffs that pick from the discard pile): the player picks up to
// a number of cards in a scrolling grid, a counter says how many, and confirm hands the picks on.
// With one to pick, a click on another card moves the pick; with more, a click beyond the number
// is ignored. Confirm works once the number is reached, or every listed card is picked. Esc, the
// exit button or a click beside the dialog closes it without picking.
#include <functional>
#include <memory>
#include <string_view>

#include "battle/model/battle_model.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

class DataGroup;
class BaseItemRender;

namespace modules::battle {

inline constexpr std::string_view kStandardCardSelPaths[] = {
    "mask", "cardGroupView", "cardGroupView/txtCount", "cardGroupView/btn_exit", "cardGroupView/btn_confirm",
    "cardGroupView/frame/title", "cardGroupView/frame/txtInfo", "cardGroupView/frame/scroll/grid"};
inline constexpr kestrel::ui::ViewChildren kStandardCardSelChildren{
    "StandardCardSelComponent", "uires.abd", "standardCardSelView", "", kStandardCardSelPaths};

class StandardCardSelComponent : public engine::Cloneable<StandardCardSelComponent, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kStandardCardSelChildren>;
  using Confirm = std::function<void(const CardList& picked)>;
  static constexpr const char* kTemplate = "standardCardSelView";
  static constexpr const char* kTitleKey = "ui_standardCardSel_title";
  static constexpr const char* kInfoKey = "ui_standardCardSel_info";
  static constexpr float kFaceScale = 0.75f;
  static constexpr const char* kPickMarkTemplate = "cardPickMark";  // the pick's number on a face
  static constexpr const char* kPickMarkName = "pickMark";

  std::function<void()> OnDisableAction;  // whenever the dialog is hidden
  Confirm onSelConfirm;                   // the picks, in the order picked
  CardList selectedCards;
  int selCountMax = 0;

  StandardCardSelComponent() = default;
  // The callbacks belong to the screen that set them; a copy starts without any.
  StandardCardSelComponent(const StandardCardSelComponent& other)
      : Cloneable(other), selectedCards(other.selectedCards), selCountMax(other.selCountMax) {}

  // Opens with `cards` listed, nothing picked and at most `count` to pick.
  void Show(const CardList& cards, int count);
  void hide() { gameObject().SetActive(false); }
  // What a click on the listed card does.
  void toggle(const std::shared_ptr<CardInstVo>& card);
  // Hands the picks to onSelConfirm and closes, when the count allows; else nothing.
  void confirm();
  bool canConfirm() const;
  const CardList& listed() const { return listed_; }
  // The dialog of the fight's screen while it is open, or null.
  static StandardCardSelComponent* openInFight();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::GameObject& child(Child path) const;
  DataGroup& grid() const;
  void onItemClick(BaseItemRender& item);
  void redraw();

  CardList listed_;
};

}  // namespace modules::battle
