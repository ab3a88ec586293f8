/*
 * Looks for the enclosing scroll view once on waking and forwards the drag events to it;
 * `isDraging` is kept even when none was found.
 */
#include "uikit/scroll_view_content_drag.h"

#include "platform/scene/game_object.h"

void ScrollViewContentDrag::Awake() {
  // Starts at the parent, so a ScrollRect on the item itself is not taken. A `DragScorll` already
  // set skips the search.
  for (engine::GameObject* up = gameObject().parent(); up && !DragScorll; up = up->parent())
    DragScorll = up->GetComponent<engine::ScrollRect>();
}

void ScrollViewContentDrag::OnBeginDrag(const engine::PointerEventData& data) {
  isDraging = true;
  if (DragScorll) DragScorll->OnBeginDrag(data);
}

void ScrollViewContentDrag::OnDrag(const engine::PointerEventData& data) {
  if (DragScorll) DragScorll->OnDrag(data);
}

void ScrollViewContentDrag::OnEndDrag(const engine::PointerEventData& data) {
  isDraging = false;
  if (DragScorll) DragScorll->OnEndDrag(data);
}
