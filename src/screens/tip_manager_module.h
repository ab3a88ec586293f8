#pragma once
#include "frame/base_module.h"
#include "frame/ui/base_panel.h"

namespace modules::tipmanager {

class TipManagerModule;
// The module's screen root; its views come with the screen.
class TipManagerPanel : public kestrel::ui::basic::BasePanel<TipManagerModule> {};

class TipManagerModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::tipmanager
