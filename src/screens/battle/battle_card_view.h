#pragma once
// The hand of the battle screen ("MyCards"): the turn's cards in a row along the bottom, magnified
// near the pointer, played on press through the battle service, taken away with a fly-off when they
// leave the hand, and the choice mode in which the player picks cards out of the hand for a buff.
// The view never changes the model: a choice is answered through the battle service's answer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/model/battle_model.h"
#include "frame/event_data.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "platform/math.h"
#include "platform/ui/canvas.h"
#include "screens/cards/card_ui.h"

namespace modules::battle {

inline constexpr std::string_view kHandPaths[] = {"mainGroup",      "tempGroup",     "drop",
                                                  "drop/btn_ok",    "drop/topTip",   "drop/txt_title",
                                                  "drop/txt_count"};
inline constexpr kestrel::ui::ViewChildren kHandChildren{"BattleCardView", "uires.abd", "battleCardView", "",
                                                         kHandPaths};

class BattleCardView : public kestrel::ui::basic::BaseView<> {
 public:
  using Child = kestrel::ui::ViewChild<kHandChildren>;
  static constexpr const char* kTemplate = "battleCardView";
  static constexpr const char* kNodeName = "cardNode";
  static constexpr const char* kFaceLayer = "UI_UP";
  static constexpr int kFaceOrder = 101;        // every face of the hand
  static constexpr int kMagnifiedOrder = 102;   // the magnified face, above its neighbours
  static constexpr float kFlySpeed = 4;         // the fly-off tween: done in 1 / 4 s
  static constexpr float kFlyScale = 0.75f;
  static constexpr double kDissolveAfter = 0.25;
  static constexpr double kFlyLifetime = 1.0;
  static constexpr const char* kPressSound = "sfx_card_press";
  static constexpr const char* kFlySound = "sfx_card_fly";

  float cardMoveSpeed = 20;       // per second: how fast the shown positions follow the layout
  float mainFrameCardSize = 0.5;  // a face in the hand row
  float targetFrameCardSize = 0.5;  // a face among the chosen cards
  float selectedCardSize = 1;     // the magnifier's peak weight
  engine::Ref<engine::GameObject> selectedCardView;  // the node last pressed in normal mode
  engine::Ref<engine::GameObject> mainGroup;
  engine::Ref<engine::GameObject> targetGroup;
  engine::Ref<engine::GameObject> dropUI;
  std::int32_t limitExitCount = 3;
  bool selectMode = false;
  SelectCardsCallback onSelecteFinish;
  CardList dropingCards;  // chosen so far, in the order of the chosen group
  bool allow1ToXCount = false;
  std::int32_t buffParamsType = 0;
  bool returnCardsMode = false;

  // One node per card, at the end of the row, in list order.
  void addCards(const CardList& cards);
  // Every node goes, "drop" hides and the counter shows 0; the mode stays as it was.
  void clearCards();
  // The card at that index of the row leaves with the fly-off (the node last pressed when there is
  // no card there; nothing when neither).
  void onUseCard(std::size_t index);

  // ---- What a keyboard needs: the cards of the row by index, as the pointer works them.
  std::size_t cardCount() const { return row_.size(); }
  // The face of card i of the row, or null.
  CardUI* cardFace(std::size_t index) const;
  // Presses card i as the pointer does (plays it, aims it, or picks it in choice mode).
  void pressCard(std::size_t index);
  // The pointer enters (true) or leaves card i: target highlights in normal mode.
  void hoverCard(std::size_t index, bool on);
  // The card last pressed in normal mode while it is still in the hand (the one being aimed), or
  // null.
  std::shared_ptr<CardInstVo> aimedCard() const;
  // The magnified card of the last layout, or -1.
  int magnifiedCard() const { return magnified_; }
  // Choice mode: confirms as "drop/btn_ok" does (ignored while the count is wrong).
  void confirmChoice();
  // The row and the chosen cards laid out for the pointer of this frame; done every frame, without
  // allocating.
  void layOut();

 protected:
  void Awake() override;
  void Update() override { layOut(); }

 private:
  struct CardNode {
    engine::Ref<engine::GameObject> node;
    engine::Ref<CardUI> face;
    engine::Ref<engine::Canvas> order;
    engine::Vector3 posCache;  // the smoothed world position of the face
  };

  void onStartSelectDropCard(kestrel::basic::EventData& e);
  void onUpdateTurnCards(kestrel::basic::EventData& e);
  CardNode makeNode(const std::shared_ptr<CardInstVo>& card);
  void bindPointer(CardUI& face);
  void layRow();
  void layChosen();
  std::size_t indexIn(const std::vector<CardNode>& nodes, const engine::GameObject& node) const;
  void flyOff(CardNode removed);
  // Choice mode: a press on a node of the row picks it, on a chosen node puts it back.
  void pick(std::size_t rowIndex);
  void putBack(std::size_t chosenIndex);
  void refreshCounter(std::size_t chosen);
  bool countConfirms(std::size_t chosen) const;

  std::vector<CardNode> row_;     // the nodes of mainGroup, in the order of the hand
  std::vector<CardNode> chosen_;  // the nodes of targetGroup, in the order of dropingCards
  int magnified_ = -1;
};

}  // namespace modules::battle
