/*
 * Turns lists of name and number pairs into structs of named 32-bit constants, each with a table
 * of its own values, so that rules can compare a buff's integer columns with names instead of bare
 * numbers. Each list macro lives only until CLOUDPEAK_RECORD_KINDS has expanded it, so the #undef
 * has to stay after that expansion. The constants are plain std::int32_t, the type of the record
 * fields, so comparisons need no cast, but the compiler cannot notice a constant taken from the
 * wrong struct: BuffAddType::ADD_PARAMS and BuffTargetType::ENIMY are both 1. A number is
 * therefore meaningful only together with the column it belongs to.
 */
#pragma once
// The enumerations of BuffBaseVo's columns (and of the firing point of a magic weapon).
#include "data/records/record_kinds.h"

// When a buff fires: BuffBaseVo::trigger and trigger2, and the firing point of a magic weapon
// (CardBaseVo::createBuff). 7 and 12 are not used.
#define CLOUDPEAK_BUFF_TRIGGER_TYPES(X) \
  X(None, 0)                            \
  X(TURN_START, 1)                      \
  X(HP_LOWER, 2)                        \
  X(ON_HURT, 3)                         \
  X(ON_UNDER_ATTACK, 4)                 \
  X(BATTLE_START, 5)                    \
  X(BOOT_FETCH, 6)                      \
  X(ON_BUFF_TIMEOUT, 8)                 \
  X(ON_DROP_CARD, 9)                    \
  X(ON_USE_CARD, 10)                    \
  X(ON_GET_TURN_CARD, 11)               \
  X(TURN_FINISH, 13)                    \
  X(CREATE_HURT, 14)                    \
  X(ON_USE_CARD_AFTER_ATTACK, 15)       \
  X(CREATE_HURT_EVERY_VALUE, 16)        \
  X(AFTER_ATTACK, 17)                   \
  X(ON_CARD_KILL, 18)
// The list is expanded twice here: X(HP_LOWER, 2) gives the constant BuffTriggerType::HP_LOWER = 2
// and the entry {"HP_LOWER", 2} in `all`. kinds() returns a span over `all`, which is static, so
// the span stays valid after the call. kinds().knows(2) is therefore true, while knows(7) and
// knows(12) are false because no entry carries those numbers; knows(0) is true through None, the
// value a fresh BuffBaseVo has in trigger and trigger2. Records store the number, not the name, so
// renumbering an entry changes what existing rows mean. A repeated name fails to compile, but a
// repeated number does not.
CLOUDPEAK_RECORD_KINDS(BuffTriggerType, CLOUDPEAK_BUFF_TRIGGER_TYPES)
#undef CLOUDPEAK_BUFF_TRIGGER_TYPES

// BuffBaseVo::paramType: what a buff does. The numbers between them have no meaning.
#define CLOUDPEAK_BUFF_PARAM_TYPES(X) \
  X(ATTACK_ADD, 1)                    \
  X(EASY_HURT, 2)                     \
  X(DEFENCE, 3)                       \
  X(STRENGTH, 4)                      \
  X(WEAK, 5)                          \
  X(ENTANGLE, 6)                      \
  X(STEAL, 7)                         \
  X(SPLIT, 8)                         \
  X(AGILITY, 9)                       \
  X(MUCUS, 10)                        \
  X(ESCAPE, 11)                       \
  X(POISIONING, 12)                   \
  X(MORE_CARD, 13)                    \
  X(ADD_HP_MAX, 14)                   \
  X(ADD_HP, 15)                       \
  X(HURT_ROLE, 16)                    \
  X(SELECT_DROP_CARD, 17)             \
  X(RANDOM_DROP_CARD, 18)             \
  X(EXTRA_ATTACK_FOR_BUFF, 19)        \
  X(ADD_MP, 20)                       \
  X(COPY_TO_TURN_CARD, 22)            \
  X(MULTI_ATTACK, 24)                 \
  X(CREATE_BUFFS_WHEN_HAS_BUFF, 25)   \
  X(MULTI_ATTACK_BY_CARD_KIND, 26)    \
  X(DROP_CARD_BY_KIND, 27)            \
  X(ADD_CARD_BASE_ATTACK, 28)         \
  X(ADD_BUFF_TIME, 30)                \
  X(DRAW_CARD_TO_COUNT, 32)           \
  X(DROP_AND_DRAW_CARD, 33)           \
  X(DRAW_CARD_AND_CREATE_BUFF, 34)    \
  X(PUT_TO_DRAW_LIST, 35)             \
  X(COPY_SELECT_TO_TURN_CARD, 37)     \
  X(FORBIDDEN_DRAW_ADN_ZERO_COST, 38) \
  X(ALL_ENEMY_HURT_WITH_HPMAX, 39)    \
  X(CREATE_BUFF, 40)                  \
  X(GET_RANDOM_DRAG, 41)              \
  X(EXE_MORE_TIMES_NEXT_CARD, 42)     \
  X(ADD_ATTACK_FOR_CARDS, 45)         \
  X(REMAIN_CARDS_TO_NEXT_TURN, 46)    \
  X(ATTACK_LIMIT, 47)                 \
  X(HURT_LIMIT, 48)                   \
  X(BUFF_TYPE_MULTIPLY, 49)           \
  X(HARM_PERCENT_FROM_BUFF, 50)       \
  X(MULTI_CREATE_BUFF, 51)            \
  X(COMSUME_AND_DRAW_CARD, 52)        \
  X(CARD_KILLED_FOR_ATTACK, 60)       \
  X(SEL_FROM_DROP_TO_DRAW, 61)
CLOUDPEAK_RECORD_KINDS(BuffParamType, CLOUDPEAK_BUFF_PARAM_TYPES)
#undef CLOUDPEAK_BUFF_PARAM_TYPES

// BuffBaseVo::superposition: how a buff added again stacks onto the one held.
#define CLOUDPEAK_BUFF_ADD_TYPES(X) X(NOT_ADD, 0) X(ADD_PARAMS, 1) X(ADD_TURNS, 2) X(ADD_EXECUTE_TIMES, 3)
CLOUDPEAK_RECORD_KINDS(BuffAddType, CLOUDPEAK_BUFF_ADD_TYPES)
#undef CLOUDPEAK_BUFF_ADD_TYPES

// BuffBaseVo::target.
#define CLOUDPEAK_BUFF_TARGET_TYPES(X) \
  X(SELF, 0)                           \
  X(ENIMY, 1)                          \
  X(ALL_ENEMY, 2)                      \
  X(RANDOM_ENEMY, 3)                   \
  X(HURT_MOST_SELF, 4)                 \
  X(AI_TARGET, 5)                      \
  X(TURN_ATTACKER, 6)
CLOUDPEAK_RECORD_KINDS(BuffTargetType, CLOUDPEAK_BUFF_TARGET_TYPES)
#undef CLOUDPEAK_BUFF_TARGET_TYPES

// BuffBaseVo::triggerCondition.
#define CLOUDPEAK_BUFF_CONDITION_TYPES(X) X(NONE, 0) X(DROP_CARD, 1)
CLOUDPEAK_RECORD_KINDS(BuffConditionType, CLOUDPEAK_BUFF_CONDITION_TYPES)
#undef CLOUDPEAK_BUFF_CONDITION_TYPES

// BuffBaseVo::countDownType: after whose team's actions a buff's turns count down.
#define CLOUDPEAK_BUFF_COUNT_DOWN_TYPES(X) X(AFTER_TARGET_TEAM_ATTACK, 0) X(AFTER_SELF_TEAM_ATTACK, 1)
CLOUDPEAK_RECORD_KINDS(BuffCountDownType, CLOUDPEAK_BUFF_COUNT_DOWN_TYPES)
#undef CLOUDPEAK_BUFF_COUNT_DOWN_TYPES
