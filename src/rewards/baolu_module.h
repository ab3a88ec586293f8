#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::baolu {

class BaoluModule;
// The module's screen root; its views come with the screen.
class BaoluPanel : public kestrel::ui::basic::BasePanel<BaoluModule> {};

class BaoluModel {};
class BaoluLogic : public kestrel::ui::basic::BaseService {};

class BaoluModule : public kestrel::ui::basic::ModelServiceModule<BaoluModel, BaoluLogic> {
 public:
  void init() override;
};

}  // namespace modules::baolu
