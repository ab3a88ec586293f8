#pragma once
// The pick of one card of the run's deck (or of a list its owner gives) for a removal, a change or
// an upgrade: a click on a card opens the confirm view with the card and what it becomes side by
// side ("levelup"), or the card alone ("normal") for a plain pick. Confirm hands both on and leaves
// the dialog open for its owner to close. The confirm view's exit, Esc or a click beside it goes
// back to the list; the list's exit, Esc or a click beside it closes the dialog; an owner may
// forbid either way back.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/battle/card_base_vo.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

class BaseItemRender;

namespace modules::battle {

inline constexpr std::string_view kMyCardSelPaths[] = {
    "mask",
    "cardGroupView",
    "cardGroupView/btn_exit",
    "cardGroupView/frame/title",
    "cardGroupView/frame/txtInfo",
    "cardGroupView/frame/scroll/grid",
    "confirmView",
    "confirmView/mask",
    "confirmView/card_cur",
    "confirmView/card_next",
    "confirmView/btn_exit",
    "confirmView/btn_confirm"};
inline constexpr kestrel::ui::ViewChildren kMyCardSelChildren{"MyCardSelComponent", "uires.abd", "myCardSelView", "",
                                                              kMyCardSelPaths};

class MyCardSelComponent : public engine::Cloneable<MyCardSelComponent, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kMyCardSelChildren>;
  using CardRecords = std::vector<const CardBaseVo*>;
  static constexpr const char* kTemplate = "myCardSelView";
  static constexpr int kPlainPick = 1;
  static constexpr int kUpgradePick = 2;
  static constexpr const char* kNormalState = "normal";
  static constexpr const char* kLevelUpState = "levelup";
  static constexpr float kFaceScale = 0.75f;

  // What the owner sets before showing; all of it stays for the next showing.
  int state = kPlainPick;
  std::function<void()> OnDisableAction;  // whenever the dialog is hidden
  bool hideWithoutNextID = false;         // the deck's cards without an upgraded form are left out
  std::function<void(const CardBaseVo& current, const CardBaseVo& next)> onSelConfirm;
  std::function<const CardBaseVo*(const CardBaseVo&)> getNextCardAction;  // what a card becomes, instead of its levelCard
  std::optional<CardRecords> customDataList;                             // offered instead of the deck
  // Whether the player may close the dialog without a pick (the list's exit, Esc, a click beside
  // it), and go back from the confirm view to the list; without, those buttons are hidden.
  bool canClose = true;
  bool canReturn = true;
  // The title and the line under it, as text keys; empty: the plain pick's or the upgrade's.
  std::string titleKey;
  std::string infoKey;

  // The card clicked and what it becomes, while the confirm view shows them.
  const CardBaseVo* currentCardVo = nullptr;
  const CardBaseVo* nextCardVo = nullptr;

  MyCardSelComponent() = default;
  // The callbacks belong to the screen that set them; a copy starts without any.
  MyCardSelComponent(const MyCardSelComponent& other)
      : Cloneable(other),
        state(other.state),
        hideWithoutNextID(other.hideWithoutNextID),
        customDataList(other.customDataList),
        canClose(other.canClose),
        canReturn(other.canReturn),
        titleKey(other.titleKey),
        infoKey(other.infoKey) {}

  int State() const { return state; }
  void State(int value) { state = value; }

  // Shows the dialog with its list filled anew (also when it is open already).
  void show();
  void hide() { gameObject().SetActive(false); }
  // What a click on a listed card does: the confirm view with the card and what it becomes.
  void pick(const CardBaseVo& card);
  // Hands the card and what it becomes to onSelConfirm; the owner closes the dialog.
  void confirm();
  void closeConfirmView();
  const CardRecords& listed() const { return listed_; }
  bool confirming() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::GameObject& child(Child path) const;
  CardRecords offered() const;
  void fill();
  void onItemClick(BaseItemRender& item);

  CardRecords listed_;
};

}  // namespace modules::battle
