#pragma once
// A module that owns a model and a service of its own types.
#include <memory>

#include "frame/base_module.h"

namespace kestrel::ui::basic {

template <class Model, class Logic>
class ModelServiceModule : public BaseModule {
 public:
  std::unique_ptr<Model> model;
  std::unique_ptr<Logic> logic;

 protected:
  void createModelAndService() {
    model = std::make_unique<Model>();
    logic = RegService<Logic>();
  }
};

}  // namespace kestrel::ui::basic
