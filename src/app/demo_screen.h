#pragma once
// The engine's show screen: texts in the three languages with both faces, a nine-slice panel, a
// layout group, a button that channels qi into the bar, and a scroll list of stages.
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace app {

class DemoScreen : public engine::Component {
 public:
  static constexpr const char* kPack = "demo.abd";
  static constexpr const char* kTemplate = "demo";

  // Adds one tenth of the bar; a full bar empties again.
  void channelQi();
  float qi() const { return qi_; }

 protected:
  void Start() override;

 private:
  void showQi();

  engine::Ref<engine::Image> fill_;
  engine::Ref<engine::Text> label_;
  float qi_ = 0.65f;
};

}  // namespace app
