#pragma once
// The magic weapon slots of the top bar: one per weapon held, in the order obtained. A weapon gained
// or lost redraws them and keeps the newest slot hidden for kArrivalTime, while the tip layer's
// notice flies to it (the slot getNextItem gives); a weapon that fires flashes its slot.
#include "frame/event_data.h"
#include "frame/ui/base_view.h"
#include "rewards/magic_weapon_module.h"
#include "run/top_info_module.h"
#include "uikit/data_group.h"

namespace modules::topinfo {

class MagicWeaponView : public kestrel::ui::basic::BaseView<magicweapon::MagicWeaponModule, TopInfoPanel> {
 public:
  static constexpr double kArrivalTime = 2;
  static constexpr const char* kActivatedEffect = "eff_ui_talisman_activated";
  static constexpr float kActivatedLife = 1;

  // Binds the slots and the weapon events and offers the newest slot to the weapon service.
  void setUp();
  // The slot of the newest weapon, or none without weapons.
  engine::Ref<engine::GameObject> newestSlot() const;

 protected:
  // The newest slot shows again once its time is up.
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<DataGroup> list_;
  engine::Ref<engine::GameObject> hiddenSlot_;
  double showAt_ = 0;

  void redraw();
  void onChange(kestrel::basic::EventData&);
  void onApply(kestrel::basic::EventData& e);
};

}  // namespace modules::topinfo
