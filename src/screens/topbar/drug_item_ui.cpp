/*
 * Shows an elixir slot from either kind of entry: record() reduces both to one pointer, and
 * drawing, clicks and focus all decide from it.
 */
#include "screens/topbar/drug_item_ui.h"

#include <memory>

#include "data/records/battle/card_base_vo.h"
#include "screens/cards/card_ui.h"

namespace modules::topinfo {

const CardBaseVo* DrugItemUI::record() const {
  // The returned pointer is not owning; for the shared entry it relies on data keeping the record
  // alive.
  if (const auto* slot = std::any_cast<std::shared_ptr<const CardBaseVo>>(&data)) return slot->get();
  return battle::ShownCard::of(data).card;
}

bool DrugItemUI::holdsDrug() const {
  const CardBaseVo* shown = record();
  // An ID of 0 is a real elixir; only a negative one marks the empty slot.
  return shown && shown->ID >= 0;
}

void DrugItemUI::updateData(const std::any& entry) {
  BaseItemRender::updateData(entry);
  const CardBaseVo* shown = record();
  if (!shown) {
    SetActive(false);
    return;
  }
  // An empty slot is drawn with the empty picture and a null record, so its placeholder record is
  // not handed on as an item.
  showItem(shown->ID >= 0 ? shown->icon : kEmptySprite, shown->ID >= 0 ? shown : nullptr);
}

void DrugItemUI::OnPointerClick(const engine::PointerEventData& pointer) {
  if (holdsDrug()) ItemSlot::OnPointerClick(pointer);
}

}  // namespace modules::topinfo
