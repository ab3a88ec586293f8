#pragma once
#include "frame/base_module.h"
#include "frame/ui/base_panel.h"

namespace modules::createrole {

class CreateroleModule;
// The module's screen root; its views come with the screen.
class CreaterolePanel : public kestrel::ui::basic::BasePanel<CreateroleModule> {};

class CreateroleModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::createrole
