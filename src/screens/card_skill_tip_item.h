#pragma once
// Put on a card face: while the pointer is over the face, its keywords are explained beside it.
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace modules::tipmanager {

class CardSkillTipItem : public engine::Cloneable<CardSkillTipItem>,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
};

}  // namespace modules::tipmanager
