/*
 * Both commands draw one number and subtract the weights in order; the first weight that takes it
 * below zero picks the id at the same position in the second half.
 */
#include "ai/switch_node_cmds.h"

#include <vector>

#include "platform/random.h"

namespace forkAI {

namespace {
constexpr int kDrawRange = 100;
}

void RandomSwitchNodeCmd::execute() {
  const std::size_t n = forkAiNodeVo.paramArray.size() / 2;
  int draw = engine::Random::Range(0, kDrawRange);
  for (std::size_t i = 0; i < n; ++i) {
    // With weights 30 and 70, a draw of 45 becomes 15, then -55, so the second id is run.
    draw -= requireParamInt(forkAiNodeVo, i);
    if (draw < 0) {
      forkAi.executeTo(requireParamInt(forkAiNodeVo, n + i));
      return;
    }
  }
}

void ComplexSwitchNodeCmd::execute() {
  const ParamIntGroups groups = forkAiNodeVo.paramIntArrayDic();
  const std::vector<std::int32_t>* list = nullptr;
  for (const auto& [key, numbers] : groups)
    if (key == lastNodeID) list = &numbers;
  if (!list) {
    const auto& drawn = groups[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
    lastNodeID = drawn.first;
    list = &drawn.second;
  }
  if (list->size() < 2) return;
  const std::size_t n = list->size() / 2;
  int draw = engine::Random::Range(0, kDrawRange);
  for (std::size_t i = 0; i < n; ++i) {
    draw -= (*list)[i];
    if (draw < 0) {
      // Remembered before the jump, so that a return to this node during the call finds the new
      // key.
      lastNodeID = (*list)[n + i];
      forkAi.executeTo(lastNodeID);
      return;
    }
  }
}

}  // namespace forkAI
