#pragma once
// One fight a battle node can lead to; the rows sharing an ID form the group a node names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"

struct BattleMapBaseVo : IByteVo {
  std::int32_t ID = 0;      // group ID, the battle node's parameter
  std::int32_t type = 0;    // unused by the game
  std::int32_t fbID = 0;    // monster layout group (NpcLayoutBaseVo)
  std::string sceneBg;      // background picture in "battle.abd"
  std::string sceneEffect;  // effect template over the background; empty = none
  std::string soundBgm;
  std::optional<std::vector<std::int32_t>> reward;  // drop tables rolled for the loot after a win
  std::int32_t RandomEventBase = 0;                 // random event that follows the fight; 0 = none

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("type", type);
    v("fbID", fbID);
    v("sceneBg", sceneBg);
    v("sceneEffect", sceneEffect);
    v("soundBgm", soundBgm);
    v("reward", reward);
    v("RandomEventBase", RandomEventBase);
  }

  void fromData(ByteArray& bytes) override;
};
