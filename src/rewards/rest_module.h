#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::rest {

class RestModule;
// The module's screen root; its views come with the screen.
class RestPanel : public kestrel::ui::basic::BasePanel<RestModule> {};

class RestModel {};
class RestLogic : public kestrel::ui::basic::BaseService {};

class RestModule : public kestrel::ui::basic::ModelServiceModule<RestModel, RestLogic> {
 public:
  void init() override;
};

}  // namespace modules::rest
