#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::pausegame {

class PauseGameModule;
// The module's screen root; its views come with the screen.
class PauseGamePanel : public kestrel::ui::basic::BasePanel<PauseGameModule> {};

class PauseGameModel {};
class PauseGameLogic : public kestrel::ui::basic::BaseService {};

class PauseGameModule : public kestrel::ui::basic::ModelServiceModule<PauseGameModel, PauseGameLogic> {
 public:
  void init() override;
};

}  // namespace modules::pausegame
