#pragma once
// The upgrade of the rest site: the deck dialog lists the cards that have an upgraded form, with the
// card and what it becomes side by side; its confirm brings the chosen card up under the tempering
// effect, whose confirm plays the effect for 2 s and then shows the finished card; the finished
// card's confirm upgrades the deck's card and closes the rest site. Opened by an event, the deck
// dialog cannot be left without a choice.
#include <string_view>

#include "data/records/battle/card_base_vo.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/rest_module.h"
#include "screens/cards/my_card_sel_component.h"

namespace modules::rest {

inline constexpr std::string_view kCardIntensifyPaths[] = {
    "myCardSelView",          "EffectView", "EffectView/card", "EffectView/eff_ui_strengCard", "EffectView/btn_confirm",
    "EffectView/mask",        "FinishView", "FinishView/card", "FinishView/btn_confirm"};
inline constexpr kestrel::ui::ViewChildren kCardIntensifyChildren{"CardIntensifyView", "uires.abd", "RestPanel",
                                                                  "IntensifyView", kCardIntensifyPaths};

class CardIntensifyView : public kestrel::ui::basic::BaseView<RestModule, RestPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kCardIntensifyChildren>;
  // How long the tempering effect plays before the finished card shows.
  static constexpr double kEffectTime = 2;

  int levelUpCardID = 0;                 // the chosen card
  const CardBaseVo* nextCardVo = nullptr;  // what it becomes

  // Configures the deck dialog and connects the buttons and keys; a screen without one of the
  // children fails naming it.
  void bindChildren();
  // Shows the view with the deck dialog's list filled; with mustUpgrade the dialog has no way out.
  void open(bool mustUpgrade);
  battle::MyCardSelComponent& myCardSelView() const;
  // The effect is playing: the finished card is still to come.
  bool tempering() const { return effectLeft_ >= 0; }
  // A card was chosen: the tempering or the finished card shows over the deck dialog.
  bool upgrading() const;

 protected:
  void Update() override;

 private:
  engine::GameObject& child(Child path) const;
  void onCardChosen(const CardBaseVo& current, const CardBaseVo& next);
  void temper();
  void showFinished();
  void finish();
  // Back in the tempering view before its confirm: to the deck dialog.
  void backToDeck();

  double effectLeft_ = -1;
};

}  // namespace modules::rest
