#pragma once
// A button that answers the pointer with its size: 1.1 times as large under the pointer, 1.05 times
// while pressed, and back when the pointer leaves or lets go elsewhere. The scale eases toward its
// target at `tweenSpeed`.
#include "platform/input/pointer_handlers.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace engine {

class ScaledButton : public Cloneable<ScaledButton>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
 public:
  static constexpr float kHoverScale = 1.1f;
  static constexpr float kPressScale = 1.05f;

  Vector3 initScale{1, 1, 1};
  Vector3 targetScale{1, 1, 1};
  bool hited = false;
  float tweenSpeed = 25;

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace engine
