#pragma once
// The target highlights of the roles ("AttackTargetSelTip"): what a hovered card would strike lights
// up, and every highlight goes off when the pointer leaves it or a card leaves the hand.
#include "battle/model/card_inst_vo.h"

namespace modules::battle {

// Every monster for a card that strikes all enemies, the hero for a card on the hero; nothing for
// other cards or a card without a skill.
void showTargetTips(const CardInstVo& card);
// Every monster's highlight off, then the hero's.
void clearTargetTips();

}  // namespace modules::battle
