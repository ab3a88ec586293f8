#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::treasure {

class TreasureModule;
// The module's screen root; its views come with the screen.
class TreasurePanel : public kestrel::ui::basic::BasePanel<TreasureModule> {};

class TreasureModel {};
class TreasureLogic : public kestrel::ui::basic::BaseService {};

class TreasureModule : public kestrel::ui::basic::ModelServiceModule<TreasureModel, TreasureLogic> {
 public:
  void init() override;
};

}  // namespace modules::treasure
