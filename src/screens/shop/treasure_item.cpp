/*
 * Draws one chest of the treasure model as a card with a back and a face. The entry's data is only
 * the chest's place, so chest() looks the loot up in the model at each call, and a redraw picks up
 * a changed pickState without new data. updateData fills both sides whichever is shown, then
 * pickState decides which is active. The turn runs on a child of its own, and turning() lets the
 * view hold back clicks until it ends.
 */
#include "screens/shop/treasure_item.h"

#include <string>

#include "battle/battle_enums.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/battle/view_from_template.h"
#include "screens/shop/card_backs.h"
#include "screens/shop/card_turn_anim.h"
#include "screens/shop/item_picture.h"
#include "screens/topbar/drug_item_ui.h"
#include "uikit/effect_sound.h"

namespace modules::treasure {

namespace {
constexpr const char* kMoneyName = "txt_tips_19";
constexpr const char* kCardName = "txt_tips_18";
}  // namespace

engine::GameObject& TreasureItem::child(Child path) const { return battle::requiredChild(gameObject(), path); }

// Null when the entry's data is no std::size_t, when the treasure module does not exist, or when
// the place is kChests or more. Callers test for null before they use the chest.
TreasureLootVo* TreasureItem::chest() const {
  const auto* at = std::any_cast<std::size_t>(&data);
  if (!at || !ModulesManager::treasure || *at >= TreasureModel::kChests) return nullptr;
  return &ModulesManager::treasure->model->loots[*at];
}

void TreasureItem::updateData(const std::any& entry) {
  data = entry;
  const TreasureLootVo* shown = chest();
  gameObject().SetActive(shown && shown->lootVo);
  if (!shown || !shown->lootVo) return;
  // Relies on the order of the pick states: CLOSED and anything below it shows the back, anything
  // above it the face.
  const bool faceDown = shown->pickState <= TreasureLootVo::CLOSED;
  child("state1").SetActive(faceDown);
  child("state2").SetActive(!faceDown);
  showBack(*shown);
  showFace(*shown->lootVo);
  child("state2/img_pick").SetActive(shown->pickState == TreasureLootVo::OPEN);
  child("state2/img_finish").SetActive(shown->pickState == TreasureLootVo::TAKEN);
}

void TreasureItem::showBack(const TreasureLootVo& shown) const {
  // The card backs belong to the list that holds the entries, so they are looked up on the parent.
  // Without a parent or a CardBacks on it, the images keep the sprites they have.
  const engine::Transform* list = gameObject().transform().parent();
  const auto* backs = list ? list->gameObject().GetComponent<CardBacks>() : nullptr;
  if (!backs) return;
  // The resting back and the turning back get the same sprite, so the picture does not change when
  // the turn begins.
  for (const Child path : {Child("state1/bg_front"), Child("turnAnim/back")})
    if (auto* image = child(path).GetComponent<engine::Image>()) image->sprite = backs->back(shown.randBgIndex);
}

void TreasureItem::showFace(const battle::LootVo& loot) const {
  engine::Text* name = child("state2/tex_name").GetComponent<engine::Text>();
  // Money and cards use a fixed picture in img_icon; any other type is looked up in the card table
  // and drawn in drug_icon.
  const bool fromTable = loot.bootType != battle::DropItemType::MONEY && loot.bootType != battle::DropItemType::CARD;
  child("state2/img_icon").SetActive(!fromTable);
  child("state2/drug_icon").SetActive(fromTable);
  if (loot.bootType == battle::DropItemType::MONEY) {
    shop::showPicture(child("state2/img_icon"), kMoneyPicture);
    if (name) {
      MultiLanguageExtensions::useLanguageFont(*name, kMoneyName);
      // A count of 30 gives the translated name followed by " x30".
      name->text = MultiLanguageExtensions::getCurrentLan(kMoneyName) + " x" + std::to_string(loot.count);
    }
    return;
  }
  if (loot.bootType == battle::DropItemType::CARD) {
    shop::showPicture(child("state2/img_icon"), kCardPicture);
    if (name) MultiLanguageExtensions::setFontAndContent(*name, kCardName, 0);
    return;
  }
  const auto found = BaseData::CardBaseMap.find(loot.itemID);
  if (found == BaseData::CardBaseMap.end()) {
    // An itemID the table lacks shows neither picture nor name, so nothing stays from an earlier
    // draw.
    child("state2/drug_icon").SetActive(false);
    if (name) name->text.clear();
    return;
  }
  const CardBaseVo* record = &found->second;
  // Boxed as const CardBaseVo*, one of the entry types DrugItemUI reads; the pointer refers to the
  // table's own record, not a copy.
  if (auto* slot = child("state2/drug_icon").GetComponent<topinfo::DrugItemUI>()) slot->updateData(std::any(record));
  if (name) {
    MultiLanguageExtensions::useLanguageFont(*name, found->second.name);
    name->text = name_LAN(found->second);
  }
}

void TreasureItem::turn() {
  child("turnAnim").SetActive(true);
  EffectSound::playSound(kTurnSound);
}

bool TreasureItem::turning() const {
  const auto* anim = child("turnAnim").GetComponent<CardTurnAnim>();
  // An entry without a CardTurnAnim counts as not turning, so its clicks still go through.
  return anim && anim->playing();
}

}  // namespace modules::treasure
