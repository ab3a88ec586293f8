#pragma once
// The hero's status view, bound to the battle panel's child "MyHPView": HP, defence, buffs,
// the damage numbers of the hero's hurts, the target marker and the hero's speech bubble. Its
// marker's place is where effects that fly to the hero aim.
#include "screens/battle/role_status_view.h"

namespace modules::battle {

class HeroUI : public RoleStatusView {
 public:
  using Child = kestrel::ui::ViewChild<kHeroUIChildren>;
  static constexpr double kSpeechSeconds = 2;

  // Binds the view to the fight's hero and shows it; every frame it takes the hero of the fight now
  // on, which the screen may not have had when it came up.
  void bindHero();
  // Numbers, bars and buffs as the hero has them now (the panel's orb shows the energy).
  void refresh();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void onMpHpUpdate(kestrel::basic::EventData& e);
  void onRoleHurt(kestrel::basic::EventData& e);
  void onShowHeroTip(kestrel::basic::EventData& e);
  void showAvatar();
};

}  // namespace modules::battle
