#pragma once
// Put on anything in a screen template that explains itself: the common tip shows its title and
// text while the pointer is over it.
#include <string>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

namespace modules::tipmanager {

class CommTipItem : public engine::Cloneable<CommTipItem>,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
 public:
  std::string title;
  std::string info;

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
};

}  // namespace modules::tipmanager
