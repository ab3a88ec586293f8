/*
 * Turns a loot record into the picture names and texts that draw it: fixed ones for money and the
 * two picks, the card table's own for drugs and magic weapons. Kinds that leave the switch by
 * break go on to the count suffix; the others return before it.
 */
#include "screens/loot/loot_entry_look.h"

#include "battle/battle_enums.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"

namespace modules::battleloots {

namespace {
LootEntryLook named(const char* icon, const char* key) {
  LootEntryLook look;
  look.icon = icon;
  look.nameKey = key;
  look.name = MultiLanguageExtensions::getCurrentLan(key);
  return look;
}
}  // namespace

LootEntryLook LootEntryLook::of(const battle::LootVo& loot) {
  LootEntryLook look;
  switch (loot.bootType) {
    case battle::DropItemType::MONEY:
      look = named(kMoneyIcon, kMoneyName);
      break;
    case battle::DropItemType::STEALED:
      look = named(kMoneyIcon, kRecoveredMoneyName);
      break;
    case battle::DropItemType::CARD:
      return named(kCardPickIcon, kCardPickName);
    case battle::DropItemType::BOSS_ITEM:
      look = named(kWeaponPickIcon, kWeaponPickName);
      look.frame = kWeaponPickFrame;
      return look;
    case battle::DropItemType::DRUG:
    case battle::DropItemType::MAGIC_WEAPON: {
      const auto found = BaseData::CardBaseMap.find(loot.itemID);
      // An id the table lacks gives up here, so no count is hung on an empty name.
      if (found == BaseData::CardBaseMap.end()) return look;
      // Points into the table itself, so the look must not outlive that entry.
      look.item = &found->second;
      look.icon = look.item->icon;
      look.nameKey = look.item->name;
      look.name = name_LAN(*look.item);
      break;
    }
    default:
      return look;
  }
  // A count of 3 appends " X 3"; 1 or less appends nothing.
  if (loot.count >= 2) look.name += kCountSign + std::to_string(loot.count);
  return look;
}

}  // namespace modules::battleloots
