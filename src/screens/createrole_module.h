#pragma once
#include "frame/base_module.h"

namespace modules::createrole {

class CreateroleModule : public kestrel::ui::basic::BaseModule {
 public:
  void init() override;
};

}  // namespace modules::createrole
