#pragma once
// The fight's screen: the three pile buttons with their live counts, the hero's energy orb, the
// finish-turn button and its sequence, the targeting arrow's hook, and the screen's part when the
// fight is decided. The hand, the role views, the banner and the dialogs are components of their own
// on the children named here.
#include <cstdint>
#include <string_view>

#include "battle/battle_module.h"
#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/ui/view_children.h"
#include "platform/math.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/card_draw_view.h"
#include "screens/battle/standard_card_sel_component.h"
#include "screens/battle/turn_tip_ui.h"

namespace modules::battle {

// Every child the view binds, from the panel's root.
inline constexpr std::string_view kBattlePanelPaths[] = {
    "btn_drawcard",     "btn_drawcard/count/txt",    "btn_discard",        "btn_discard/count/txt",
    "btn_consumption",  "btn_consumption/count/txt", "btn_finish_turn",    "energyOrb/value",
    "MyHPView",         "MyCards",                   "topLayer",           "topLayer/turn_tip",
    "topLayer/cardTargetArrow",                      "standardCardSelView"};
inline constexpr kestrel::ui::basic::ModuleEntry kBattleEntry = kestrel::ui::basic::moduleEntry<BattleModule>();
inline constexpr kestrel::ui::ViewChildren kBattlePanelChildren{"BattlePanelView", kBattleEntry.pack,
                                                                kBattleEntry.prefab, "", kBattlePanelPaths};

class BattlePanelView : public BattlePanelScreen {
 public:
  using Child = kestrel::ui::ViewChild<kBattlePanelChildren>;

  // Binds the children and the buttons and listens to the fight; a child missing from the screen
  // fails naming its path.
  void setUp();
  // The finish-turn button's press: ignored unless the button is clickable, else it makes the button
  // unclickable and ends the hero's turn (the battle service resets the cards, fires the turn's end
  // buffs and starts the monsters' phase, at once or when a choice those buffs opened is made).
  void onFinishTurn();
  bool finishTurnClickable() const { return finishClickable_; }
  // Empties the field of monster bodies and hides the hand; the panel then hands the fight on.
  void showOutcome(bool won) override;

 protected:
  // The pile counts and the hero's energy, set every frame.
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Text> drawCount_, discardCount_, consumedCount_, energy_;
  engine::Ref<engine::Button> finishTurn_;
  engine::Ref<engine::GameObject> arrow_;
  engine::Ref<CardDrawView> cardDrawView_;
  engine::Ref<TurnTipUI> turnTipUI_;
  engine::Ref<StandardCardSelComponent> standardCardSelView_;
  engine::Ref<BattleCardView> battleCardGroup;  // the hand
  bool finishClickable_ = false;
  bool turnFinishPressed_ = false;  // since the hero's turn started

  engine::GameObject& child(Child path) const;
  engine::Text& label(Child path) const;
  engine::Button& button(Child path) const;
  void setFinishClickable(bool clickable);
  void showTargetArrow(engine::Vector3 at);

  void onBattleStart(kestrel::basic::EventData&);
  void onMyTurnStart(kestrel::basic::EventData&);
  void onTurnCards(kestrel::basic::EventData&);
  // "UseCard" / "DropCard": the card flies off the hand and every target highlight goes off.
  void onCardLeft(kestrel::basic::EventData&);
  void onEnemyTurnStart(kestrel::basic::EventData&);
  void onCreateEnemy(kestrel::basic::EventData&);
  void onTargetArrowSelected(kestrel::basic::EventData&);
  // The dialogs and the banner: the pile viewer on the pile buttons, the banner at each turn, the
  // card choice from a list on "ShowStandardCardView".
  void setUpDialogs();
  void showPile(const CardList& pile, std::string_view tag);
  void playBanner(TurnTipUI::StateEnum state);
  void onShowStandardCardView(kestrel::basic::EventData&);
};

}  // namespace modules::battle
