/*
 * Strict reading of a parameter piece: where getParamInt would give 0, this throws and quotes the
 * whole param text, so a log message shows which piece is wrong.
 */
#include "ai/fork_ai_node_cmd.h"

#include <stdexcept>

namespace forkAI {

std::int32_t requireParamInt(const ForkAiNodeVo& node, std::size_t index) {
  if (index >= node.paramArray.size())
    throw std::invalid_argument("param '" + node.param + "' has no piece " + std::to_string(index));
  const auto value = readParamInt(node.paramArray[index]);
  if (!value)
    throw std::invalid_argument("param '" + node.param + "': piece " + std::to_string(index) + " '" +
                                node.paramArray[index] + "' is no integer");
  return *value;
}

}  // namespace forkAI
