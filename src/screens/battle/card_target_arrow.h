#pragma once
// The targeting arrow ("topLayer/cardTargetArrow"): a chain of segments on a curve from the pressed
// card to the pointer while a single-enemy card is aimed. It closes when the primary button is let
// go and tells its owner, who attacks the aimed monster if there is one.
#include <functional>
#include <string_view>
#include <vector>

#include "frame/ui/view_children.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

inline constexpr std::string_view kTargetArrowPaths[] = {"point", "pointHead"};
inline constexpr kestrel::ui::ViewChildren kTargetArrowChildren{"CardTargetArrow", "uires.abd", "cardTargetArrow", "",
                                                                kTargetArrowPaths};

class CardTargetArrow : public engine::Cloneable<CardTargetArrow> {
 public:
  using Child = kestrel::ui::ViewChild<kTargetArrowChildren>;

  std::function<void()> OnSelectFinish;
  engine::Ref<engine::GameObject> point;      // the template of a body segment
  engine::Ref<engine::GameObject> pointHead;  // the template of the head
  std::vector<engine::Ref<engine::GameObject>> points;  // from the card to the head
  int pointCount = 22;
  float yPathScale = 0.1f;

  CardTargetArrow() = default;
  // The owner's callback and the made segments belong to the original.
  CardTargetArrow(const CardTargetArrow& other)
      : Cloneable(other), pointCount(other.pointCount), yPathScale(other.yPathScale) {}

  // Point B(t) of the curve from the arrow's origin through (px (1 + yPathScale), 0) to `to`.
  engine::Vector2 curveAt(engine::Vector2 to, float t) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void makeSegments();
  // The segments along the curve to the pointer.
  void place();
};

}  // namespace modules::battle
