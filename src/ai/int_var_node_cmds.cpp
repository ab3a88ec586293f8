/*
 * Two graph commands share the owning AI's variable map: one writes a clamped result into it, the
 * other only compares, and both then hand the walk on through executeNext.
 */
#include "ai/int_var_node_cmds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace forkAI {

namespace {
// Uses find, not operator[], so that merely checking a missing name adds no entry.
std::int32_t variable(const BaseForkAi& ai, const std::string& name) {
  const auto found = ai.intVarsDic.find(name);
  return found == ai.intVarsDic.end() ? 0 : found->second;
}
}  // namespace

void IntVarSetNodeCmd::execute() {
  const std::string name = forkAi.getParam(0).value_or("");
  const std::string op = forkAi.getParam(1).value_or("");
  const std::int32_t value = forkAi.getParamInt(2);
  // 64 bits keep the sum from overflowing before the clamp: 2147483647 + 1 is stored as
  // 2147483647.
  std::int64_t result = variable(forkAi, name);
  if (op == "+")
    result += value;
  else if (op == "=")
    result = value;
  else if (op == "-")
    result -= value;
  // A counter driven past the 32-bit range stays at its end instead of wrapping round.
  forkAi.intVarsDic[name] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      result, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  forkAi.executeNext(true);
}

void IntVarCheckNodeCmd::execute() {
  const std::int32_t v = variable(forkAi, forkAi.getParam(0).value_or(""));
  forkAi.executeNext(forkAi.getParamInt(1) <= v && v <= forkAi.getParamInt(2));
}

}  // namespace forkAI
