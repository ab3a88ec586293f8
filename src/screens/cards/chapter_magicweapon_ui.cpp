/*
 * Fills a list item with the name, description and icon of a record, and masks them when the item
 * has a lock child and the player has not obtained the record. updateData runs fill and then
 * showObtained, which writes its placeholders over the real texts, so the two must stay in that
 * order.
 */
#include "screens/cards/chapter_magicweapon_ui.h"

#include <exception>
#include <string>

#include "battle/battle_vos_extends.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "run/passport_module.h"
#include "screens/cards/card_ui.h"

namespace modules::battle {

void ChapterMagicweaponUI::updateData(const std::any& entry) {
  BaseItemRender::updateData(entry);
  // A card instance in the entry works too, but only its card is used: the description is made
  // without the instance's used count.
  const CardBaseVo* item = ShownCard::of(entry).card;
  SetActive(item != nullptr);
  if (!item) return;
  fill(*item);
  showObtained(*item);
}

void ChapterMagicweaponUI::fill(const CardBaseVo& item) const {
  if (engine::Text* name = getUIText(Child("tex_name").path())) MultiLanguageExtensions::setFontAndContent(*name, item.name, 0);
  if (engine::Text* info = getUIText(Child("tex_info").path())) {
    MultiLanguageExtensions::useLanguageFont(*info, item.dec);
    info->text = dec_LAN(item);
  }
  if (engine::Image* icon = getUIImage(Child("img_icon").path())) {
    try {
      icon->sprite = ModulesManager::uiResolver().sprite(item.icon);
      icon->color = engine::Color{1, 1, 1, 1};
    } catch (const std::exception& e) {
      engine::Log::error("item " + std::to_string(item.ID) + " on '" + gameObject().name + "': " + e.what());
    }
  }
}

void ChapterMagicweaponUI::showObtained(const CardBaseVo& item) const {
  engine::GameObject* lock = Child("img_lock").findIn(gameObject());
  if (!lock) return;
  // The lock object only marks items that mask unknown records; it is itself switched off in both
  // cases.
  lock->SetActive(false);
  const bool unknown = ModulesManager::passport && BattleVosExtends::getUnknowType(item) == 1;
  // A known record needs no counterpart here, because fill has just written its real texts.
  if (unknown) {
    if (engine::Text* name = getUIText(Child("tex_name").path()))
      MultiLanguageExtensions::setFontAndContent(*name, kUnknownNameKey, 0);
    if (engine::Text* info = getUIText(Child("tex_info").path())) info->text = kUnknownInfo;
  }
  // Setting Normal as well clears the grey that an unknown record left on a reused item.
  for (const Child picture : {Child("img_icon"), Child("bg")})
    if (engine::Image* image = getUIImage(picture.path()))
      image->material.mode = unknown ? engine::Material::Mode::Grey : engine::Material::Mode::Normal;
}

}  // namespace modules::battle
