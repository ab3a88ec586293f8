#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::adventure {

class AdventureModule;
// The module's screen root; its views come with the screen.
class AdventurePanel : public kestrel::ui::basic::BasePanel<AdventureModule> {};

class AdventureModel {};
class AdventureLogic : public kestrel::ui::basic::BaseService {};

class AdventureModule : public kestrel::ui::basic::ModelServiceModule<AdventureModel, AdventureLogic> {
 public:
  void init() override;
};

}  // namespace modules::adventure
