/*
 * Shows a card's face next to the pointer, placed once per showTip call.
 */
#include "screens/card_tip_view.h"

#include "platform/input/event_system.h"

namespace modules::tipmanager {

void CardTipView::Awake() {
  if (!GetComponent<battle::CardUI>()) gameObject().AddComponent<battle::CardUI>();
  cardUI = GetComponent<battle::CardUI>();
}

void CardTipView::showTip(const std::any& card) {
  gameObject().SetActive(true);
  // cardUI may still be unset here; Awake can run twice because it reuses an existing CardUI.
  if (!cardUI) Awake();
  cardUI->updateData(card);
  engine::RectTransform* face = gameObject().rectTransform();
  engine::Transform* parent = face ? face->parent() : nullptr;
  if (!parent) return;
  const engine::Vector2 pointer = parent->InverseTransformPoint(engine::EventSystem::current().pointerWorldPosition());
  // With a centred pivot, the face's top right corner lands kPointerGap left of and below the
  // pointer.
  const engine::Vector2 at = pointer - face->size() * 0.5f - engine::Vector2{kPointerGap, kPointerGap};
  face->setLocalPosition({at.x, at.y, 0});
}

}  // namespace modules::tipmanager
