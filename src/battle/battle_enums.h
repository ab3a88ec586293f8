#pragma once
// The enumerations of the battle rules. Those compared with record fields are sets of constants of
// the records' integer type; the fight's own states are enum classes.
#include <cstdint>

namespace modules::battle {

// CardBaseVo::itemType: what an item row of the card table is.
struct CardItemType {
  static constexpr std::int32_t CARD = 1;
  static constexpr std::int32_t DRUG = 2;
  static constexpr std::int32_t MAGIC_WEAPON = 3;
};

// CardBaseVo::kind.
struct CardKind {
  static constexpr std::int32_t ATTACK = 1;
  static constexpr std::int32_t SKILL = 2;
  static constexpr std::int32_t ABILITY = 3;
  static constexpr std::int32_t STATE = 4;
  static constexpr std::int32_t CURSE = 5;
};

// LootVo::bootType and DropItemBaseVo::rewardType.
struct DropItemType {
  static constexpr std::int32_t MONEY = 1;
  static constexpr std::int32_t DRUG = 2;
  static constexpr std::int32_t MAGIC_WEAPON = 3;
  static constexpr std::int32_t CARD = 4;
  static constexpr std::int32_t BOSS_ITEM = 5;
  static constexpr std::int32_t STEALED = 6;
};

// When a buff fires: BuffBaseVo::trigger and trigger2, and the firing point of a magic weapon
// (CardBaseVo::createBuff). 7 and 12 are not used.
struct BuffTriggerType {
  static constexpr std::int32_t None = 0;
  static constexpr std::int32_t TURN_START = 1;
  static constexpr std::int32_t HP_LOWER = 2;
  static constexpr std::int32_t ON_HURT = 3;
  static constexpr std::int32_t ON_UNDER_ATTACK = 4;
  static constexpr std::int32_t BATTLE_START = 5;
  static constexpr std::int32_t BOOT_FETCH = 6;
  static constexpr std::int32_t ON_BUFF_TIMEOUT = 8;
  static constexpr std::int32_t ON_DROP_CARD = 9;
  static constexpr std::int32_t ON_USE_CARD = 10;
  static constexpr std::int32_t ON_GET_TURN_CARD = 11;
  static constexpr std::int32_t TURN_FINISH = 13;
  static constexpr std::int32_t CREATE_HURT = 14;
  static constexpr std::int32_t ON_USE_CARD_AFTER_ATTACK = 15;
  static constexpr std::int32_t CREATE_HURT_EVERY_VALUE = 16;
  static constexpr std::int32_t AFTER_ATTACK = 17;
  static constexpr std::int32_t ON_CARD_KILL = 18;
};

// BuffBaseVo::superposition: how a buff added again stacks onto the one held.
struct BuffAddType {
  static constexpr std::int32_t NOT_ADD = 0;
  static constexpr std::int32_t ADD_PARAMS = 1;
  static constexpr std::int32_t ADD_TURNS = 2;
  static constexpr std::int32_t ADD_EXECUTE_TIMES = 3;
};

// BuffBaseVo::target.
struct BuffTargetType {
  static constexpr std::int32_t SELF = 0;
  static constexpr std::int32_t ENIMY = 1;
  static constexpr std::int32_t ALL_ENEMY = 2;
  static constexpr std::int32_t RANDOM_ENEMY = 3;
  static constexpr std::int32_t HURT_MOST_SELF = 4;
  static constexpr std::int32_t AI_TARGET = 5;
  static constexpr std::int32_t TURN_ATTACKER = 6;
};

// BuffBaseVo::triggerCondition.
struct BuffConditionType {
  static constexpr std::int32_t NONE = 0;
  static constexpr std::int32_t DROP_CARD = 1;
};

// BuffBaseVo::countDownType: after whose team's actions a buff's turns count down.
struct BuffCountDownType {
  static constexpr std::int32_t AFTER_TARGET_TEAM_ATTACK = 0;
  static constexpr std::int32_t AFTER_SELF_TEAM_ATTACK = 1;
};

// CardBaseVo::InitiativeCard: playable; never playable; playable only while the draw pile holds at
// most `limitValue` cards.
struct InitiativeCardMode {
  static constexpr std::int32_t INITIATE = 0;
  static constexpr std::int32_t PASSIVE = 1;
  static constexpr std::int32_t DRAW_CARD_COUNT = 2;
};

// CardBaseVo::specialCost: how a card's cost changes during a fight.
struct CardSpecialCost {
  static constexpr std::int32_t NONE = 0;
  static constexpr std::int32_t MINUS1_ON_DROP = 1;
  static constexpr std::int32_t ADD1_ON_HURT = 2;
};

// CardBaseVo::resetParamsType: when a card instance's cost and play count return to their start.
struct ResetParamsType {
  static constexpr std::int32_t USED = 0;
  static constexpr std::int32_t DROPED = 1;
  static constexpr std::int32_t TURN_FINISH = 2;
  static constexpr std::int32_t BATTLE_FINISH = 3;
};

// MonsterBaseVo::type; a GHOST is never an attack target.
struct MonsterType {
  static constexpr std::int32_t NORMAL = 1;
  static constexpr std::int32_t JINGYING = 2;
  static constexpr std::int32_t BOSS = 3;
  static constexpr std::int32_t GHOST = 99;
};

// BuffBaseVo::paramType: what a buff does. The numbers between them have no meaning.
struct BuffParamType {
  static constexpr std::int32_t ATTACK_ADD = 1;
  static constexpr std::int32_t EASY_HURT = 2;
  static constexpr std::int32_t DEFENCE = 3;
  static constexpr std::int32_t STRENGTH = 4;
  static constexpr std::int32_t WEAK = 5;
  static constexpr std::int32_t ENTANGLE = 6;
  static constexpr std::int32_t STEAL = 7;
  static constexpr std::int32_t SPLIT = 8;
  static constexpr std::int32_t AGILITY = 9;
  static constexpr std::int32_t MUCUS = 10;
  static constexpr std::int32_t ESCAPE = 11;
  static constexpr std::int32_t POISIONING = 12;
  static constexpr std::int32_t MORE_CARD = 13;
  static constexpr std::int32_t ADD_HP_MAX = 14;
  static constexpr std::int32_t ADD_HP = 15;
  static constexpr std::int32_t HURT_ROLE = 16;
  static constexpr std::int32_t SELECT_DROP_CARD = 17;
  static constexpr std::int32_t RANDOM_DROP_CARD = 18;
  static constexpr std::int32_t EXTRA_ATTACK_FOR_BUFF = 19;
  static constexpr std::int32_t ADD_MP = 20;
  static constexpr std::int32_t COPY_TO_TURN_CARD = 22;
  static constexpr std::int32_t MULTI_ATTACK = 24;
  static constexpr std::int32_t CREATE_BUFFS_WHEN_HAS_BUFF = 25;
  static constexpr std::int32_t MULTI_ATTACK_BY_CARD_KIND = 26;
  static constexpr std::int32_t DROP_CARD_BY_KIND = 27;
  static constexpr std::int32_t ADD_CARD_BASE_ATTACK = 28;
  static constexpr std::int32_t ADD_BUFF_TIME = 30;
  static constexpr std::int32_t DRAW_CARD_TO_COUNT = 32;
  static constexpr std::int32_t DROP_AND_DRAW_CARD = 33;
  static constexpr std::int32_t DRAW_CARD_AND_CREATE_BUFF = 34;
  static constexpr std::int32_t PUT_TO_DRAW_LIST = 35;
  static constexpr std::int32_t COPY_SELECT_TO_TURN_CARD = 37;
  static constexpr std::int32_t FORBIDDEN_DRAW_ADN_ZERO_COST = 38;
  static constexpr std::int32_t ALL_ENEMY_HURT_WITH_HPMAX = 39;
  static constexpr std::int32_t CREATE_BUFF = 40;
  static constexpr std::int32_t GET_RANDOM_DRAG = 41;
  static constexpr std::int32_t EXE_MORE_TIMES_NEXT_CARD = 42;
  static constexpr std::int32_t ADD_ATTACK_FOR_CARDS = 45;
  static constexpr std::int32_t REMAIN_CARDS_TO_NEXT_TURN = 46;
  static constexpr std::int32_t ATTACK_LIMIT = 47;
  static constexpr std::int32_t HURT_LIMIT = 48;
  static constexpr std::int32_t BUFF_TYPE_MULTIPLY = 49;
  static constexpr std::int32_t HARM_PERCENT_FROM_BUFF = 50;
  static constexpr std::int32_t MULTI_CREATE_BUFF = 51;
  static constexpr std::int32_t COMSUME_AND_DRAW_CARD = 52;
  static constexpr std::int32_t CARD_KILLED_FOR_ATTACK = 60;
  static constexpr std::int32_t SEL_FROM_DROP_TO_DRAW = 61;
};

// The phase of the current fight.
enum class BattleTurnState : std::int32_t { STARTING = 0, MY_TURN = 1, ENEMY_TURN = 2, LOOTING = 3, EXIT = 4 };

// How a role left the fight; every role starts as DEAD, which is also the value while alive.
enum class RoleGoneType : std::int32_t { DEAD = 0, ESCAPE = 1 };

}  // namespace modules::battle
