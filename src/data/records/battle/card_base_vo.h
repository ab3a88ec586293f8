#pragma once
// One card of the card table; elixirs and magic weapons are card rows too, told apart by itemType.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/battle/buff_kinds.h"
#include "data/records/battle/card_kinds.h"

struct CardBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string name;           // language key
  std::int32_t itemType = 0;  // CardItemType
  std::string dec;            // language key of a format text with four numeric arguments
  std::int32_t cost = 0;      // 999 spends all energy
  std::int32_t specialCost = 0;
  std::int32_t kind = 0;
  std::int32_t profession = 0;  // owning role ID; 0 = any role
  std::int32_t quality = 0;
  std::string frame;
  std::string icon;
  std::int32_t skill = 0;
  std::int32_t createBuff = 0;            // magic weapons: BuffTriggerType on which they fire
  std::int32_t createBuffIconEffect = 0;  // magic weapons: 1 announces the firing
  std::int32_t buff = 0;
  std::int32_t InitiativeCard = 0;
  std::int32_t limitValue = 0;
  std::int32_t inherent = 0;
  std::int32_t consumptionCard = 0;
  std::int32_t initialCard = 0;
  std::int32_t levelCard = 0;  // ID of the upgraded form; 0 or less = none
  std::int32_t use = 0;
  std::int32_t poolFormation = 0;
  std::int32_t initialWeight = 0;
  std::int32_t reduceWeight = 0;
  std::int32_t justiceWeight = 0;
  std::int32_t slaughterWeight = 0;
  std::int32_t intelligenceWeight = 0;
  std::optional<std::vector<std::int32_t>> shopPrice;  // lowest and highest shop price
  std::int32_t resetParamsType = 0;
  std::int32_t settlementType = 0;
  std::int32_t settlementValue = 0;
  std::int32_t classification = 0;
  std::optional<std::vector<std::int32_t>> tipsCardId;
  std::optional<std::vector<std::int32_t>> tipsCardDec;  // numbers of the keyword tips shown beside the card

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("name", name);
    v("itemType", itemType);
    v("dec", dec);
    v("cost", cost);
    v("specialCost", specialCost);
    v("kind", kind);
    v("profession", profession);
    v("quality", quality);
    v("frame", frame);
    v("icon", icon);
    v("skill", skill);
    v("createBuff", createBuff);
    v("createBuffIconEffect", createBuffIconEffect);
    v("buff", buff);
    v("InitiativeCard", InitiativeCard);
    v("limitValue", limitValue);
    v("inherent", inherent);
    v("consumptionCard", consumptionCard);
    v("initialCard", initialCard);
    v("levelCard", levelCard);
    v("use", use);
    v("poolFormation", poolFormation);
    v("initialWeight", initialWeight);
    v("reduceWeight", reduceWeight);
    v("justiceWeight", justiceWeight);
    v("slaughterWeight", slaughterWeight);
    v("intelligenceWeight", intelligenceWeight);
    v("shopPrice", shopPrice);
    v("resetParamsType", resetParamsType);
    v("settlementType", settlementType);
    v("settlementValue", settlementValue);
    v("classification", classification);
    v("tipsCardId", tipsCardId);
    v("tipsCardDec", tipsCardDec);
  }

  void fromData(ByteArray& bytes) override;
};
