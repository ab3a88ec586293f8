/*
 * Sends every change of position through setIndex, which stores the index and redraws, whether it
 * comes from bindData or from the click actions that Awake binds to the two step buttons.
 */
#include "uikit/ui_scroll_one.h"

#include "platform/scene/game_object.h"
#include "platform/ui/widgets/ui_event_listener.h"

void UIScrollOne::Awake() {
  engine::GameObject& self = gameObject();
  if (!item)
    if (engine::GameObject* child = self.Find("item")) item = child->GetComponent<BaseItemRender>();
  if (!btnNext) btnNext = self.Find("btnNext");
  if (!btnPrev) btnPrev = self.Find("btnPrev");
  // The actions capture a Ref and test it on each click instead of relying on a bare this.
  engine::Ref<UIScrollOne> viewer = this;
  engine::UIEventListener::bindVoidClickAction(btnNext.get(), [viewer] {
    if (viewer) viewer->setIndex(viewer->index_ + 1);
  });
  engine::UIEventListener::bindVoidClickAction(btnPrev.get(), [viewer] {
    if (viewer) viewer->setIndex(viewer->index_ - 1);
  });
}

void UIScrollOne::setIndex(int value) {
  index_ = value;
  redraw();
}

void UIScrollOne::bindData(kestrel::basic::Args data, int at) {
  // The list goes in first because setIndex redraws from it at once.
  array = std::move(data);
  setIndex(at);
}

void UIScrollOne::redraw() {
  const int count = static_cast<int>(array.size());
  if (index_ < 0 || index_ >= count) return;
  if (item) item->updateData(array[index_]);
  // With 3 entries, index 0 shows only btnNext, 1 shows both and 2 only btnPrev.
  if (btnNext) btnNext->SetActive(index_ < count - 1);
  if (btnPrev) btnPrev->SetActive(index_ > 0);
}

void UIScrollOne::OnPointerClick(const engine::PointerEventData& data) {
  if (data.button == engine::PointerButton::Left) gameObject().SetActive(false);
}

void UIScrollOne::remapReferences(const engine::CloneMap& copies) {
  copies.remap(item);
  copies.remap(btnNext);
  copies.remap(btnPrev);
}
