#pragma once
// A list item that shows its card's name and description in the common tip while the pointer is
// over it (or over its parent), and hides the tip when the pointer leaves.
#include "uikit/base_item_render.h"

namespace modules::battle {

class CardBaseItem : public engine::Cloneable<CardBaseItem, BaseItemRender> {
 public:
  bool useBaseTip = true;
  bool useParentEvent = false;  // listen on the parent instead of this object

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  void showTip() const;
  static void hideTip();
};

}  // namespace modules::battle
