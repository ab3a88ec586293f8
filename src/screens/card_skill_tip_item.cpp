/*
 * Turns the pointer entering and leaving a card face into global show and hide events, so the face
 * needs no link to the view that draws the tip.
 */
#include "screens/card_skill_tip_item.h"

#include "frame/event_dispatcher.h"
#include "frame/tip_commands.h"
#include "screens/cards/card_ui.h"

namespace modules::tipmanager {

void CardSkillTipItem::OnPointerEnter(const engine::PointerEventData&) {
  const battle::CardUI* face = GetComponent<battle::CardUI>();
  // A face without a CardUI still sends the event, with a null card.
  const CardBaseVo* card = face ? battle::ShownCard::of(face->data).card : nullptr;
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      TipManagerEvent::ShowCardSkillTip,
      kestrel::basic::Args{card, engine::Ref<engine::RectTransform>(gameObject().rectTransform())});
}

void CardSkillTipItem::OnPointerExit(const engine::PointerEventData&) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(TipManagerEvent::HideCardSkillTip,
                                                                    kestrel::basic::Args{});
}

}  // namespace modules::tipmanager
