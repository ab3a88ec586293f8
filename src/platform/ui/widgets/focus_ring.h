#pragma once
// The gold ring around the focused object of the topmost action scope, drawn above everything on a
// screen canvas of its own, so no screen's template needs a place for it. A thin ink edge outside
// the gold keeps it seen on light paper and on dark ink alike.
#include <optional>

#include "platform/math.h"
#include "platform/ui/renderable.h"

namespace engine {

class FocusRing : public Cloneable<FocusRing, Graphic> {
 public:
  static constexpr float kGap = 6;     // interface units between the object and the gold
  static constexpr float kGold = 6;    // width of the gold band
  static constexpr float kEdge = 2;    // width of the ink edge outside it
  static constexpr Color kGoldColor{0xc9 / 255.0f, 0xa2 / 255.0f, 0x4a / 255.0f, 1};
  static constexpr Color kInkColor{0x1d / 255.0f, 0x2a / 255.0f, 0x26 / 255.0f, 1};

  // The ring's own top-level canvas ("focusRing"), made once per stage.
  static FocusRing& install();

  FocusRing() { raycastTarget = false; }
  FocusRing(const FocusRing&) = default;

  // The world rectangle the ring goes round (the focused object's bounds), none while nothing is focused.
  static std::optional<Rect> framedRect();

  void draw(RenderContext& context) const override;
};

}  // namespace engine
