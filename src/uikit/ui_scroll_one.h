#pragma once
// Shows one entry of a list at a time in its child "item", with the children "btnNext" and
// "btnPrev" stepping through it; each button shows only while there is an entry its way. A click
// on the viewer itself closes it.
#include "frame/event_data.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"
#include "uikit/base_item_render.h"

class UIScrollOne : public engine::Cloneable<UIScrollOne>, public engine::IPointerClickHandler {
 public:
  engine::Ref<BaseItemRender> item;
  engine::Ref<engine::GameObject> btnNext;
  engine::Ref<engine::GameObject> btnPrev;
  kestrel::basic::Args array;

  int index() const { return index_; }
  void setIndex(int value);

  void bindData(kestrel::basic::Args data, int at);

  void OnPointerClick(const engine::PointerEventData& data) override;
  void remapReferences(const engine::CloneMap& copies) override;

 protected:
  void Awake() override;

 private:
  // An index outside the list changes nothing.
  void redraw();

  int index_ = 0;
};
