#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::battle {

class BattleModule;
// The module's screen root; its views come with the screen.
class BattlePanel : public kestrel::ui::basic::BasePanel<BattleModule> {};

class BattleModel {};
class BattleLogic : public kestrel::ui::basic::BaseService {};

class BattleModule : public kestrel::ui::basic::ModelServiceModule<BattleModel, BattleLogic> {
 public:
  void init() override;
};

}  // namespace modules::battle
