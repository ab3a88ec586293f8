/*
 * Describes nodes without running them, so that a graph can be followed on paper.
 * forkAiNodeNextInWalk first asks forkAiNodeStops, which relies on the event test and the name
 * table; a kind outside the table therefore counts as a stop and has no next nodes.
 */
#include "ai/fork_ai_kinds.h"

#include <array>
#include <stdexcept>
#include <string>

namespace forkAI {

namespace {

// Indexed by aiType: the order has to match the constants in ForkAiKind, and a new kind needs its
// name at the same position.
constexpr std::array<std::string_view, 22> kNames = {
    "EmptyNodeCmd",          "OnHurtEventCmd",       "ExeLimitTimeNodeCmd",
    "PrintNodeCmd",          "UseSkillCmd",          "HPRangeCheckCmd",
    "CalculateNextSkillCmd", "RandomSwitchNodeCmd",  "OnDieEventCmd",
    "OnBattleStartCmd",      "ExeOnceEveryXNodeCmd", "MonsterRemianCountCmd",
    "ComplexSwitchNodeCmd",  "BuffCheckCmd",         "IntVarSetNodeCmd",
    "IntVarCheckNodeCmd",    "OnTurnStartCmd",       "SetMainLogicCurrentNodeCmd",
    "HurtMostCheckCmd",      "AnyMonsterHPCheckCmd", "ClearBuffCmd",
    "OnRoleInitedCmd"};

// Reads a missing or non-numeric piece as 0, as the runner's getParamInt does, so the stop test
// for Empty agrees with what EmptyNodeCmd does.
std::int32_t paramInt(const ForkAiNodeVo& node, std::size_t index) {
  return index < node.paramArray.size() ? readParamInt(node.paramArray[index]).value_or(0) : 0;
}

std::int32_t strictInt(const std::string& piece) {
  const auto value = readParamInt(piece);
  if (!value) throw std::invalid_argument("switch parameter '" + piece + "' is no integer");
  return *value;
}

}  // namespace

std::string_view forkAiKindName(std::int32_t aiType) {
  return aiType >= 0 && aiType < static_cast<std::int32_t>(kNames.size()) ? kNames[aiType] : std::string_view();
}

bool isForkAiEventKind(std::int32_t aiType) {
  return aiType == ForkAiKind::OnHurtEvent || aiType == ForkAiKind::OnDieEvent || aiType == ForkAiKind::OnBattleStart ||
         aiType == ForkAiKind::OnTurnStart || aiType == ForkAiKind::OnRoleInited;
}

bool forkAiNodeStops(const ForkAiNodeVo& node) {
  if (node.aiType == ForkAiKind::Empty) return paramInt(node, 0) != 0;
  return node.aiType == ForkAiKind::CalculateNextSkill || isForkAiEventKind(node.aiType) ||
         forkAiKindName(node.aiType).empty();
}

std::vector<std::int32_t> forkAiNodeNextInWalk(const ForkAiNodeVo& node) {
  std::vector<std::int32_t> next;
  if (forkAiNodeStops(node)) return next;
  if (node.aiType == ForkAiKind::RandomSwitch) {
    // Targets fill the second half of the pieces: for 30, 70, 5, 8, n is 2 and the next nodes are
    // 5 and 8. An odd last piece is ignored.
    const std::size_t n = node.paramArray.size() / 2;
    for (std::size_t i = 0; i < n; ++i) next.push_back(strictInt(node.paramArray[n + i]));
    return next;
  }
  if (node.aiType == ForkAiKind::ComplexSwitch) {
    for (const auto& [key, list] : node.paramIntArrayDic()) {
      // The same halving applies within each group, after its key: 1,50,50,5,8 has key 1 and
      // targets 5 and 8.
      const std::size_t n = list.size() / 2;
      next.insert(next.end(), list.begin() + static_cast<std::ptrdiff_t>(n),
                  list.begin() + static_cast<std::ptrdiff_t>(2 * n));
    }
    return next;
  }
  // Negative ids mean no successor. The same id may appear twice if both branches lead to it.
  if (node.targertID >= 0) next.push_back(node.targertID);
  if (node.targertID2 >= 0) next.push_back(node.targertID2);
  return next;
}

}  // namespace forkAI
