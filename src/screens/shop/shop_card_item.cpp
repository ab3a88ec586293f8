/*
 * Draws one shop good from an entry that holds a position, not the good itself. updateData stores
 * the entry, finds the good in the shop model, then its record in the card table, and shows it
 * either as a card face or as a slot with a name. Since items are reused for other goods, each
 * path also hides what the other may have left visible.
 */
#include "screens/shop/shop_card_item.h"

#include <stdexcept>
#include <string>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/ui/text.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_base_item.h"
#include "screens/cards/card_ui.h"
#include "uikit/data_group.h"

namespace modules::shop {

ShopGoodVo* ShopGoodAt::good() const {
  // Covers a drawing or a click while there is no shop module.
  if (!ModulesManager::shop) return nullptr;
  ShopModel& model = *ModulesManager::shop->model;
  std::vector<ShopGoodVo>& goods = shelf == CARDS ? model.currentCards : model.currentDrugs;
  // The pointer goes into the model's vector, so use it at once and don't keep it across a change
  // of the stock. An index past the end, such as 3 on a shelf of three, gives null.
  return index < goods.size() ? &goods[index] : nullptr;
}

engine::GameObject& ShopCardItem::child(Child path) const { return battle::requiredChild(gameObject(), path); }

ShopGoodVo* ShopCardItem::good() const {
  // An empty entry or one of another type yields null instead of an exception.
  const auto* at = std::any_cast<ShopGoodAt>(&data);
  return at ? at->good() : nullptr;
}

void ShopCardItem::updateData(const std::any& entry) {
  // Stored before good() is called, because good() reads this field.
  data = entry;
  const ShopGoodVo* shown = good();
  const auto record = shown ? BaseData::CardBaseMap.find(shown->baseID) : BaseData::CardBaseMap.end();
  // An item with no good or no known record hides itself, and leaves its children as they were.
  gameObject().SetActive(record != BaseData::CardBaseMap.end());
  if (record == BaseData::CardBaseMap.end()) return;
  if (auto* price = child("tex_price").GetComponent<engine::Text>()) price->text = std::to_string(shown->price);
  child("img_finish").SetActive(shown->sold);
  if (record->second.itemType == ShopItemType::CARD)
    showCard(record->second);
  else
    showItem(record->second);
}

void ShopCardItem::showCard(const CardBaseVo& record) {
  child("drug_icon").SetActive(false);
  child("weapon_icon").SetActive(false);
  child("tex_name").SetActive(false);
  engine::GameObject& face = child("SkillCard");
  face.SetActive(true);
  // The entry is a pointer to the record in the card table, not a copy, so the record must outlive
  // the drawing.
  attachItem(face, "CardUI").updateData(std::any(&record));
}

void ShopCardItem::showItem(const CardBaseVo& record) {
  child("SkillCard").SetActive(false);
  fillSlot(record);
  engine::GameObject& label = child("tex_name");
  label.SetActive(true);
  if (auto* name = label.GetComponent<engine::Text>()) {
    MultiLanguageExtensions::useLanguageFont(*name, record.name);
    name->text = name_LAN(record);
  }
}

}  // namespace modules::shop

namespace modules::shop {

void ShopCardItem::fillSlot(const CardBaseVo& record) {
  // Whatever is neither a card nor a magic weapon goes to the drug slot.
  const bool weapon = record.itemType == ShopItemType::WEAPON_MAGIC;
  engine::GameObject& shown = child(weapon ? Child("weapon_icon") : Child("drug_icon"));
  child(weapon ? Child("drug_icon") : Child("weapon_icon")).SetActive(false);
  shown.SetActive(true);
  auto* slot = shown.GetComponent<battle::CardBaseItem>();
  if (!slot) throw std::runtime_error("shop good '" + gameObject().name + "' has no slot item on '" + shown.name + "'");
  // The slot's tip shows while the pointer is anywhere over the good.
  slot->useParentEvent = true;
  slot->updateData(std::any(&record));
}

}  // namespace modules::shop
