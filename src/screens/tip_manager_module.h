#pragma once
#include "frame/base_module.h"

namespace modules::tipmanager {

class TipManagerModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::tipmanager
