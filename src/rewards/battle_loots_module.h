#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::battleloots {

class BattleLootsModule;
// The module's screen root; its views come with the screen.
class BattleLootsPanel : public kestrel::ui::basic::BasePanel<BattleLootsModule> {};

class BattleLootsModel {};
class BattleLootsLogic : public kestrel::ui::basic::BaseService {};

class BattleLootsModule : public kestrel::ui::basic::ModelServiceModule<BattleLootsModel, BattleLootsLogic> {
 public:
  void init() override;
};

}  // namespace modules::battleloots
