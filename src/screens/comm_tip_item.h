#pragma once
// Put on anything in a screen template that explains itself: the common tip shows its title and
// text while the pointer is over it, and goes with it when it is hidden or destroyed under the
// pointer (a map node pressed into a fight, a slot that empties).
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

 protected:
  void OnDisable() override;

 private:
  void hideOwnTip();

  bool showing_ = false;  // its tip is up: the pointer came in and has not left
};

}  // namespace modules::tipmanager
