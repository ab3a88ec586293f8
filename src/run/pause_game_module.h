#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::pausegame {

class PauseGameModel {};
class PauseGameLogic : public kestrel::ui::basic::BaseService {};

class PauseGameModule : public kestrel::ui::basic::ModelServiceModule<PauseGameModel, PauseGameLogic> {
 public:
  void init() override;
};

}  // namespace modules::pausegame
