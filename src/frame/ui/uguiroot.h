#pragma once
// The interface root: the canvas every panel is parented to, and placement helpers.
#include "platform/math.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace kestrel::uguihelp {

class UguiRoot {
 public:
  static void init(engine::Canvas* canvas) { root_ = canvas; }
  static engine::Canvas* rootCanvas() { return root_.get(); }
  static engine::Vector2 rootCanvasRectSize();

  // Fills the parent: anchors (0,0)-(1,1), no offsets, scale one.
  static void resetMatix(engine::RectTransform& rectTf);
  // Takes anchors, offsets and scale from `assetTf`.
  static void resetMatix(engine::RectTransform& rectTf, const engine::RectTransform& assetTf);
  static bool setUIToWorldPos(engine::Transform& rectTransform, engine::Vector3 wpos);
  // Interface and world coordinates coincide.
  static engine::Vector3 getWorldPosFromUIPos(engine::Vector3 pos) { return pos; }

  struct Space {
    bool enoughForX;
    bool enoughForY;
  };
  // Whether `checkRect` (offsets measured from the canvas centre) stays inside the canvas with the
  // given margins, per axis; tips flip to the other side when it does not.
  static Space isRectHasEnoughSpaceOnScreen(const engine::RectTransform& checkRect, float edgeSpaceLeft,
                                            float edgeSpaceRight, float edgeSpaceUp, float edgeSpaceDown);

 private:
  static inline engine::Ref<engine::Canvas> root_;
};

}  // namespace kestrel::uguihelp
