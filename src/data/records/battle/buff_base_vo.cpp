#include "data/records/battle/buff_base_vo.h"

#include "data/byte_array.h"

void BuffBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  name = bytes.readString();
  desc = bytes.readString();
  trigger = bytes.readInt();
  triggerValue = bytes.readInt();
  triggerValueExts = bytes.readArray();
  trigger2 = bytes.readInt();
  paramType = bytes.readInt();
  triggerCondition = bytes.readInt();
  paramValue = bytes.readArray();
  target = bytes.readInt();
  lastType = bytes.readInt();
  lastTime = bytes.readInt();
  countDownType = bytes.readInt();
  marshalling = bytes.readInt();
  superposition = bytes.readInt();
  icon = bytes.readString();
  magicID = bytes.readInt();
  dynamicParamsIndex = bytes.readInt();
  createBuffTips = bytes.readString();
  removeBuffTips = bytes.readString();
  limitTips = bytes.readString();
  replaceResource = bytes.readString();
}
