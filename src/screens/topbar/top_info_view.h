#pragma once
// The top bar's own view: the hero's name, HP and money, the personality hexagon with its info line
// and the three pop-ups that announce each change, and the buttons to the pause menu and the deck.
// Up to three pop-ups show at once, each for kPopupTime; a change within kPopupResetTime of the last
// one takes the next pop-up, a later one starts again with the first.
#include <array>
#include <cstdint>

#include "frame/event_data.h"
#include "frame/ui/base_view.h"
#include "run/top_info_module.h"
#include "screens/battle/card_draw_view.h"
#include "screens/topbar/side6_prop.h"

namespace modules::topinfo {

class TopInfoView : public kestrel::ui::basic::BaseView<TopInfoModule, TopInfoPanel> {
 public:
  static constexpr std::int32_t kPersonalityScale = 300;
  static constexpr double kPopupTime = 2;
  static constexpr double kPopupResetTime = 0.1;

  int currentPersonalityTipIndex = 0;  // the pop-up the next change uses

  // Binds the children, the buttons and the run state's events; the deck viewer is the panel's.
  void setUp(battle::CardDrawView& deckViewer);
  // The hexagon's info line for these values: "name:+|v|   " for each axis that is not zero.
  static std::string personalityInfo(const std::array<std::int32_t, 3>& values);

 protected:
  void Start() override;
  // Hides the pop-ups whose time is up and starts the pop-ups over once changes stop.
  void Update() override;

 private:
  engine::Ref<Side6Prop> chart_;
  engine::Ref<battle::CardDrawView> deckViewer_;
  std::array<engine::Ref<engine::GameObject>, 3> popups_;
  std::array<double, 3> popupHideAt_{};
  double resetIndexAt_ = -1;

  void refreshHP(kestrel::basic::EventData&);
  void refreshMoney(kestrel::basic::EventData&);
  void onPersonality(kestrel::basic::EventData& e);
  void onLanChanged(kestrel::basic::EventData&);
  void refreshPersonality(const std::array<std::int32_t, 3>& changes);
  void popUp(int axis, std::int32_t change);
};

}  // namespace modules::topinfo
