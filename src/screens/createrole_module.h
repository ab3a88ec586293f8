#pragma once
#include "frame/base_module.h"
#include "frame/ui/base_panel.h"

namespace modules::createrole {

class CreateroleModule;
class CreateroleView;
// The module's screen root: it carries the role creation's view, filled anew every time it is shown.
class CreaterolePanel : public kestrel::ui::basic::BasePanel<CreateroleModule> {
 public:
  void Init() override;
  void Show(const kestrel::basic::Args& args) override;

 private:
  engine::Ref<CreateroleView> view_;
};

class CreateroleModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::createrole
