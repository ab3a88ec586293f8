#pragma once
// An elixir slot: the elixir's picture, or the empty slot's picture for a slot that holds none; a
// slot without a record (never usable) hides. Its entry is the bar's record (std::shared_ptr<const
// CardBaseVo>, ID -1 for an empty slot) or a record of the card table (const CardBaseVo*).
#include "screens/topbar/item_slot.h"

namespace modules::topinfo {

class DrugItemUI : public engine::Cloneable<DrugItemUI, ItemSlot> {
 public:
  static constexpr const char* kTemplate = "DrugItemUI";
  static constexpr const char* kEmptySprite = "icon_elixrs_empty";

  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;
  // The record the slot shows, null for none; an empty slot's has ID -1.
  const CardBaseVo* record() const;
  bool holdsDrug() const;
  // Only a filled slot takes clicks and the keys' focus.
  void OnPointerClick(const engine::PointerEventData& data) override;
  bool takesFocus() const override { return holdsDrug() && ItemSlot::takesFocus(); }
};

}  // namespace modules::topinfo
