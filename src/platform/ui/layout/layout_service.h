#pragma once
// Lays out the whole stage once per frame, after the updates and before drawing.
#include "platform/scene/stage.h"
#include "platform/ui/layout/layout_pass.h"

namespace engine {

class LayoutService : public StageService {
 public:
  explicit LayoutService(Stage& stage) : stage_(stage) {}

  void layout() override;

 private:
  Stage& stage_;
  LayoutPass pass_;
};

}  // namespace engine
