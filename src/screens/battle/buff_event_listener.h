#pragma once
// The base of the behaviours on a role's status view that answer its role's buffs coming and going
// ("OnBuffAdded" and "OnBuffRemoved" values (role, buff)): they listen while they exist and hear only
// their own role.
#include <memory>

#include "battle/model/buff_vo.h"
#include "battle/roles/base_role_logic.h"
#include "frame/event_data.h"
#include "frame/ui/ui_component.h"

namespace modules::battle {

class BuffEventListener : public kestrel::ui::basic::UIComponent {
 public:
  std::weak_ptr<BaseRoleLogic> roleLogic;

  void initData(const std::shared_ptr<BaseRoleLogic>& role) { roleLogic = role; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // A buff of this behaviour's role was added (true) or removed (false).
  virtual void onBuffChanged(const BuffVo& buff, bool added) = 0;

 private:
  void onAdded(kestrel::basic::EventData& e) { hear(e, true); }
  void onRemoved(kestrel::basic::EventData& e) { hear(e, false); }
  void hear(const kestrel::basic::EventData& e, bool added);
};

}  // namespace modules::battle
