#pragma once
// Lets a drag that starts on a list item scroll the enclosing scroll view. `isDraging` holds from
// the drag's begin to its end, so the list's owner can ignore the click a released drag would
// otherwise be.
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/ui/widgets/scroll_rect.h"

class ScrollViewContentDrag : public engine::Cloneable<ScrollViewContentDrag>,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> DragScorll;  // the nearest scroll view above the item when not set
  bool isDraging = false;

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
  void remapReferences(const engine::CloneMap& copies) override { copies.remap(DragScorll); }

 protected:
  void Awake() override;
};
