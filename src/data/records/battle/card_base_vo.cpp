#include "data/records/battle/card_base_vo.h"

#include "data/byte_array.h"

void CardBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  name = bytes.readString();
  itemType = bytes.readInt();
  dec = bytes.readString();
  cost = bytes.readInt();
  specialCost = bytes.readInt();
  kind = bytes.readInt();
  profession = bytes.readInt();
  quality = bytes.readInt();
  frame = bytes.readString();
  icon = bytes.readString();
  skill = bytes.readInt();
  createBuff = bytes.readInt();
  createBuffIconEffect = bytes.readInt();
  buff = bytes.readInt();
  InitiativeCard = bytes.readInt();
  limitValue = bytes.readInt();
  inherent = bytes.readInt();
  consumptionCard = bytes.readInt();
  initialCard = bytes.readInt();
  levelCard = bytes.readInt();
  use = bytes.readInt();
  poolFormation = bytes.readInt();
  initialWeight = bytes.readInt();
  reduceWeight = bytes.readInt();
  justiceWeight = bytes.readInt();
  slaughterWeight = bytes.readInt();
  intelligenceWeight = bytes.readInt();
  shopPrice = bytes.readArray();
  resetParamsType = bytes.readInt();
  settlementType = bytes.readInt();
  settlementValue = bytes.readInt();
  classification = bytes.readInt();
  tipsCardId = bytes.readArray();
  tipsCardDec = bytes.readArray();
}
