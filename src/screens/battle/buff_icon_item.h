#pragma once
// One buff icon of a role's status view: the buff's picture and its number, and the buff's name and
// text in the common tip while the pointer is over it. An icon that loses its buff hides itself and
// takes its own tip down, and only its own.
#include <memory>
#include <string>

#include "battle/model/buff_vo.h"
#include "uikit/base_item_render.h"

namespace modules::battle {

class BuffIconItem : public engine::Cloneable<BuffIconItem, BaseItemRender> {
 public:
  // Which count a role's view shows and fills the tip's {2} with.
  enum class Side { Hero, Monster };
  Side side = Side::Hero;

  BuffIconItem();
  // A copy is an owner of tips of its own.
  BuffIconItem(const BuffIconItem& other);

  // The entry is a std::shared_ptr<BuffVo>; anything else, or a buff without an icon, hides the icon.
  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;

  // What the tip layer knows this icon's tip by.
  int identity() const { return identity_; }
  // The number under the icon: for the hero the count its `superposition` picks (1 the amount,
  // 2 the turns left, 3 the firings), for a monster the amount when the buff adds amounts, else the
  // turns left (none at 0).
  static std::string numberOf(const BuffVo& buff, Side side);
  // The buff's text with {0} the amount, {1} the turns left and {2} the firings.
  static std::string tipTextOf(const BuffVo& buff);

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  int identity_;
  bool shown_ = false;
  bool hovered_ = false;

  std::shared_ptr<BuffVo> buff() const;
  void showTip() const;
  void hide();
};

}  // namespace modules::battle
