#pragma once
// The enumerations of CardBaseVo's columns.
#include "data/records/record_kinds.h"

// CardBaseVo::itemType: what an item row of the card table is.
#define CLOUDPEAK_CARD_ITEM_TYPES(X) X(CARD, 1) X(DRUG, 2) X(MAGIC_WEAPON, 3)
CLOUDPEAK_RECORD_KINDS(CardItemType, CLOUDPEAK_CARD_ITEM_TYPES)
#undef CLOUDPEAK_CARD_ITEM_TYPES

// CardBaseVo::kind.
#define CLOUDPEAK_CARD_KINDS(X) X(ATTACK, 1) X(SKILL, 2) X(ABILITY, 3) X(STATE, 4) X(CURSE, 5)
CLOUDPEAK_RECORD_KINDS(CardKind, CLOUDPEAK_CARD_KINDS)
#undef CLOUDPEAK_CARD_KINDS

// CardBaseVo::InitiativeCard: playable; never playable; playable only while the draw pile holds at
// most `limitValue` cards.
#define CLOUDPEAK_INITIATIVE_CARD_MODES(X) X(INITIATE, 0) X(PASSIVE, 1) X(DRAW_CARD_COUNT, 2)
CLOUDPEAK_RECORD_KINDS(InitiativeCardMode, CLOUDPEAK_INITIATIVE_CARD_MODES)
#undef CLOUDPEAK_INITIATIVE_CARD_MODES

// CardBaseVo::specialCost: how a card's cost changes during a fight.
#define CLOUDPEAK_CARD_SPECIAL_COSTS(X) X(NONE, 0) X(MINUS1_ON_DROP, 1) X(ADD1_ON_HURT, 2)
CLOUDPEAK_RECORD_KINDS(CardSpecialCost, CLOUDPEAK_CARD_SPECIAL_COSTS)
#undef CLOUDPEAK_CARD_SPECIAL_COSTS

// CardBaseVo::resetParamsType: when a card instance's cost and play count return to their start.
#define CLOUDPEAK_RESET_PARAMS_TYPES(X) X(USED, 0) X(DROPED, 1) X(TURN_FINISH, 2) X(BATTLE_FINISH, 3)
CLOUDPEAK_RECORD_KINDS(ResetParamsType, CLOUDPEAK_RESET_PARAMS_TYPES)
#undef CLOUDPEAK_RESET_PARAMS_TYPES
