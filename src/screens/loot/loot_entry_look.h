#pragma once
// How one loot entry looks, by its kind: the frame, the icon, the name (with " X " and the count
// for several of one thing) and the record behind it whose tip shows under the pointer.
#include <string>

#include "battle/model/loot_vo.h"

struct CardBaseVo;

namespace modules::battleloots {

struct LootEntryLook {
  static constexpr const char* kFrame = "bg_tishikuang_10";
  static constexpr const char* kWeaponPickFrame = "bg_tishikuang_10_1";
  static constexpr const char* kMoneyIcon = "ico_zd_tongbi";
  static constexpr const char* kCardPickIcon = "ico_zd_suiji";
  static constexpr const char* kWeaponPickIcon = "ico_zd_suijifabao";
  static constexpr const char* kMoneyName = "txt_tips_6";
  static constexpr const char* kCardPickName = "txt_tips_4";
  static constexpr const char* kWeaponPickName = "txt_tips_5";
  static constexpr const char* kRecoveredMoneyName = "txt_tips_7";
  static constexpr const char* kCountSign = " X ";

  std::string frame = kFrame;
  std::string icon;        // empty: no icon (an item the card table lacks keeps only its frame)
  std::string nameKey;     // the language key of the name, or the record's name key
  std::string name;        // in the current language, with the count where it shows
  const CardBaseVo* item = nullptr;  // an elixir or magic weapon: the record its tip tells of

  static LootEntryLook of(const battle::LootVo& loot);
};

}  // namespace modules::battleloots
