#pragma once
// The command kinds a graph node may name (its aiType), with what a graph checker must know of each:
// whether a walk ends there and where it may go next.
#include <cstdint>
#include <string_view>
#include <vector>

#include "ai/fork_ai_node_vo.h"

namespace forkAI {

struct ForkAiKind {
  static constexpr std::int32_t Empty = 0;
  static constexpr std::int32_t OnHurtEvent = 1;
  static constexpr std::int32_t ExeLimitTime = 2;
  static constexpr std::int32_t Print = 3;
  static constexpr std::int32_t UseSkill = 4;
  static constexpr std::int32_t HPRangeCheck = 5;
  static constexpr std::int32_t CalculateNextSkill = 6;
  static constexpr std::int32_t RandomSwitch = 7;
  static constexpr std::int32_t OnDieEvent = 8;
  static constexpr std::int32_t OnBattleStart = 9;
  static constexpr std::int32_t ExeOnceEveryX = 10;
  static constexpr std::int32_t MonsterRemianCount = 11;
  static constexpr std::int32_t ComplexSwitch = 12;
  static constexpr std::int32_t BuffCheck = 13;
  static constexpr std::int32_t IntVarSet = 14;
  static constexpr std::int32_t IntVarCheck = 15;
  static constexpr std::int32_t OnTurnStart = 16;
  static constexpr std::int32_t SetMainLogicCurrentNode = 17;
  static constexpr std::int32_t HurtMostCheck = 18;
  static constexpr std::int32_t AnyMonsterHPCheck = 19;
  static constexpr std::int32_t ClearBuff = 20;
  static constexpr std::int32_t OnRoleInited = 21;
};

// The command class name of a kind, or empty for an unknown kind.
std::string_view forkAiKindName(std::int32_t aiType);
// An event node: it starts side chains when its event comes, and a walk reaching it ends there.
bool isForkAiEventKind(std::int32_t aiType);
// A walk that executes this node always ends at it.
bool forkAiNodeStops(const ForkAiNodeVo& node);
// The nodes this node may run next within the same walk: its successors and the targets its
// switch parameters name. Throws std::invalid_argument when a switch parameter is no number.
std::vector<std::int32_t> forkAiNodeNextInWalk(const ForkAiNodeVo& node);

}  // namespace forkAI
