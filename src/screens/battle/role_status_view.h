#pragma once
// What the hero's and each monster's status views share: the HP number and bar with its trailing
// drain, the defence badge, the buff icons with their tips, the floating damage numbers, the target
// marker and the speech bubbles. The views only show the role; the battle service changes it.
#include <any>
#include <memory>
#include <random>
#include <string>

#include "battle/roles/base_role_logic.h"
#include "frame/ui/base_view.h"
#include "screens/battle/buff_icon_item.h"
#include "screens/battle/role_view_children.h"

class DataGroup;

namespace modules::battle {

class RoleStatusView : public kestrel::ui::basic::BaseView<> {
 public:
  using Part = kestrel::ui::ViewChild<kRoleStatusChildren>;
  static constexpr const char* kHurtTemplate = "txtHurt";  // of "battle.abd"
  static constexpr const char* kAbsorbedText = "txt_tips_11";
  static constexpr int kAbsorbed = -1;  // the hurt of a blow defence took whole
  static constexpr int kDied = -2;

  const std::shared_ptr<BaseRoleLogic>& role() const { return role_; }

  // The role an event's payload starts with (roles travel as pointers to their own class), or null.
  static const BaseRoleLogic* roleIn(const kestrel::basic::EventData& e);

 protected:
  std::shared_ptr<BaseRoleLogic> role_;

  // Binds the parts to the role: hides the marker, the bubble and the defence badge, builds the buff
  // icons, and listens for the target highlight.
  void bindParts(std::shared_ptr<BaseRoleLogic> role, BuffIconItem::Side side);
  // The HP text, the defence badge, the bar at once and its drain towards the value, the buffs.
  void refreshStatus(const std::string& hpText);
  void refreshStatus();
  // A floating number (or the absorbed-blow text) rising from the view.
  void showHurtNumber(int amount);
  // A copy of the bubble with the text, gone after `seconds`.
  void showSpeech(const std::string& text, double seconds);
  // The event's payload is none or starts with this view's role.
  bool concerns(const kestrel::basic::EventData& e) const;
  engine::GameObject* part(Part path) const { return path.findIn(gameObject()); }
  // The view's own generator for what it picks at random (a monster's line), so that what is shown
  // never draws from the game's stream and a seed plays the same with or without screens.
  std::minstd_rand& pickStream() { return pickStream_; }

 private:
  engine::Ref<DataGroup> buffList_;
  engine::Ref<engine::GameObject> speech_;
  bool barShown_ = false;
  std::minstd_rand pickStream_;

  void onTargetSelTip(kestrel::basic::EventData& e);
  void showBar();
};

}  // namespace modules::battle
