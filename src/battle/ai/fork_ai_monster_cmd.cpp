/*
 * Looks up the skill a node names and throws when there is none, so callers get a reference and
 * need no null check.
 */
#include "battle/ai/fork_ai_monster_cmd.h"

#include <stdexcept>
#include <string>

#include "data/base_data.h"

namespace forkAI::battle {

const SkillBaseVo& skillOfParam(const ForkAiNodeVo& node) {
  const std::string piece = node.paramArray.empty() ? std::string() : node.paramArray.front();
  const auto id = readParamInt(piece);
  // An unreadable id ends in the same error as an unknown one.
  const auto found = id ? BaseData::SkillBaseMap.find(*id) : BaseData::SkillBaseMap.end();
  if (found == BaseData::SkillBaseMap.end())
    throw std::invalid_argument("skill '" + piece + "' is not in the skill table");
  return found->second;
}

}  // namespace forkAI::battle
