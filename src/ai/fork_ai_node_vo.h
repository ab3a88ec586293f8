#pragma once
// One node of a monster's AI graph: its command kind, its parameter text and its two successors.
// The graph file gives kind, id, parameter and successor ids; loading fills in the rest.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forkAI {

// The command of one node. It lives as long as the loaded graph and keeps its own state across walks.
class IForkAiNodeCmd {
 public:
  virtual ~IForkAiNodeCmd() = default;
  // Runs the node: it hands the walk over to a successor, or ends the walk.
  virtual void execute() = 0;
  // Releases what the command holds, such as event listeners.
  virtual void clear() {}
};

// Groups of integers keyed by their first number, in the order the parameter text writes them.
using ParamIntGroups = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;

struct ForkAiNodeVo {
  std::int32_t aiType = 0;       // command kind
  std::int32_t id = 0;           // 0 marks the entry node
  std::string param;             // the parameter text
  std::int32_t targertID = -1;   // yes successor; negative = none
  std::int32_t targertID2 = -1;  // no successor; negative = none

  std::vector<std::string> paramArray;  // param cut at ',', '|', '_' and '\'; empty pieces count
  ForkAiNodeVo* targertVo = nullptr;    // resolved yes successor, owned by the same graph
  ForkAiNodeVo* targertVo2 = nullptr;   // resolved no successor, owned by the same graph
  std::unique_ptr<IForkAiNodeCmd> cmd;  // none for a kind without a command: a dead end

  // Read afresh from param: '%' counts as a space, groups are cut at '|', numbers at ','; the first
  // number of a group is its key. Throws std::invalid_argument on a piece that is no number or on a
  // repeated key.
  ParamIntGroups paramIntArrayDic() const;
};

// The separators of paramArray.
inline constexpr std::string_view defaltSplit = ",|_|\\";

// The text cut at every separator character, empty pieces kept ("1,,2" gives three pieces).
std::vector<std::string> splitParam(std::string_view text, std::string_view separators = defaltSplit);

// A decimal integer with optional surrounding spaces and sign; none for anything else, or when it
// does not fit 32 bits.
std::optional<std::int32_t> readParamInt(std::string_view text);

}  // namespace forkAI
