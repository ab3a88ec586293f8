#pragma once
// The floating text over a role when one of its buffs is added or removed: the record's tip, with
// {0} the buff's amount and {1} its turns left, from the battle pack's "eff_buff_txt" or
// "eff_removeBuff_txt". It rises from the status view and stays where it appeared when the view
// moves or goes; a record without the tip floats nothing.
#include "screens/battle/buff_event_listener.h"

namespace modules::battle {

class TextEffect : public engine::Cloneable<TextEffect, BuffEventListener> {
 public:
  static constexpr const char* kAddedTemplate = "eff_buff_txt";
  static constexpr const char* kRemovedTemplate = "eff_removeBuff_txt";

 protected:
  void onBuffChanged(const BuffVo& buff, bool added) override;
};

}  // namespace modules::battle
