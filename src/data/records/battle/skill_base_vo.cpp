#include "data/records/battle/skill_base_vo.h"

#include "data/byte_array.h"

void SkillBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  skillName = bytes.readString();
  skillDec = bytes.readString();
  childSkill = bytes.readArray();
  childWeight = bytes.readArray();
  target = bytes.readInt();
  attackPer = bytes.readInt();
  attackValue = bytes.readArray();
  buff = bytes.readArray();
  buffTarget = bytes.readArray();
  magicID = bytes.readInt();
  attackNum = bytes.readInt();
  actionTipMagic = bytes.readInt();
}
