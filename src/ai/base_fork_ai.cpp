/*
 * Loads one AI graph and walks it by letting each node's command call back into the runner. init
 * fills the node map and attaches the commands; executeCurrent runs the command of currentNode,
 * which may move the pointer and call executeCurrent again, so a walk is a chain of nested calls.
 * Event chains use the same pointer, step count and cut-off flag, and runSideChain puts the
 * pointer back afterwards.
 */
#include "ai/base_fork_ai.h"

#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace forkAI {

bool BaseForkAi::skipGameLogic = false;

namespace {

// Keeps the walk depth right however a nested execution ends.
class DepthScope {
 public:
  explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
  ~DepthScope() { --depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

BaseForkAi::~BaseForkAi() {
  // A runner whose object never woke gets no OnDestroy: its commands let go here.
  if (commandsHeld_) clearAI();
}

void BaseForkAi::init(const std::string& aiResName) {
  // Commands are cleared while their nodes still exist, and the pointers are emptied before
  // loading, so a load that throws leaves none into the old map.
  clearAI();
  aiNodeMap.clear();
  currentNode = initNode = nullptr;
  graphName_ = aiResName;
  loadAi(aiResName, aiNodeMap, initNode);
  currentNode = initNode;
}

void BaseForkAi::loadAi(const std::string& aiResName, ForkAiNodeMap& map, ForkAiNodeVo*& entry) {
  engine::Log::info("loadAi:" + aiResName);
  ForkAiGraph graph = loadForkAiGraph(aiResName);
  map = std::move(graph.nodes);  // the nodes move over as they are, so the resolved successors stay valid
  entry = graph.entry;
  for (const std::int32_t id : graph.fileOrder) {
    ForkAiNodeVo& node = map.at(id);
    if (const auto factory = aiTypeCmds.find(node.aiType); factory != aiTypeCmds.end())
      node.cmd = factory->second(*this, node);
  }
  commandsHeld_ = true;
}

void BaseForkAi::moveTo(std::int32_t nodeID) {
  const auto found = aiNodeMap.find(nodeID);
  if (found == aiNodeMap.end()) throw std::out_of_range("aiNodeMap 找不到:" + std::to_string(nodeID));
  currentNode = &found->second;
}

void BaseForkAi::executeTo(std::int32_t nodeID) {
  moveTo(nodeID);
  executeCurrent();
}

void BaseForkAi::executeCurrent() {
  if (walkCut_ || !currentNode || !currentNode->cmd) return;
  const bool startsWalk = walkDepth_ == 0;
  if (startsWalk) walkSteps_ = 0;
  // With the limit at 1000, node 1001 is refused. Nodes run inside one another's calls, so this
  // also bounds the stack.
  if (++walkSteps_ > kWalkStepLimit) {
    walkCut_ = true;
    engine::Log::error(describeNode(currentNode) + ": the walk ran " + std::to_string(kWalkStepLimit) +
                       " nodes without reaching a stopping node and was cut off here");
    return;
  }
  {
    DepthScope depth(walkDepth_);
    // Nested calls let exceptions pass to the outermost one, where currentNode still points at the
    // node that failed.
    if (!startsWalk) {
      currentNode->cmd->execute();
      return;
    }
    try {
      currentNode->cmd->execute();
    } catch (const std::exception& e) {
      reportWalkError(e);
    }
  }
  // Only the outermost call gets here, once the nested ones have returned; lowering the flag
  // earlier would let the cut walk go on.
  walkCut_ = false;
}

void BaseForkAi::executeNext(bool condition) {
  moveNext(condition);
  executeCurrent();
}

void BaseForkAi::moveNext(bool condition) {
  // A missing successor empties the pointer, and executeCurrent then does nothing until the
  // pointer is set again.
  if (currentNode) currentNode = condition ? currentNode->targertVo : currentNode->targertVo2;
}

std::optional<std::string> BaseForkAi::getParam(std::size_t index) const {
  if (!currentNode || index >= currentNode->paramArray.size()) return std::nullopt;
  return currentNode->paramArray[index];
}

std::int32_t BaseForkAi::getParamInt(std::size_t index) const {
  const auto piece = getParam(index);
  return piece ? readParamInt(*piece).value_or(0) : 0;
}

void BaseForkAi::executeNextCondition(double setVal, double realVal) {
  const std::string op = getParam(0).value_or("");
  bool yes = false;
  if (op == ">") {
    yes = realVal > setVal;
  } else if (op == "<") {
    yes = realVal < setVal;
  } else if (op == "=") {
    yes = realVal == setVal;
  } else if (op == "%=") {
    // A period of 0 divides nothing: the test fails rather than dividing by zero.
    const auto period = static_cast<std::int64_t>(setVal);
    // Both numbers lose their fraction: with setVal 3, realVal 2 gives (2 + 1) % 3 = 0 and goes
    // yes, as do 5 and 8.
    yes = period != 0 && (static_cast<std::int64_t>(realVal) + 1) % period == 0;
  }
  executeNext(yes);
}

void BaseForkAi::clearAI() {
  for (auto& [id, node] : aiNodeMap)
    if (node.cmd) node.cmd->clear();
  commandsHeld_ = false;
}

void BaseForkAi::runSideChain(ForkAiNodeVo& eventNode, std::string_view logLine) {
  if (sideChains_ >= kSideChainDepthLimit) {
    engine::Log::error(describeNode(&eventNode) + ": its event came again inside " +
                       std::to_string(kSideChainDepthLimit) + " running event chains; the chain is cut off as a loop");
    return;
  }
  DepthScope chains(sideChains_);
  ForkAiNodeVo* const saved = currentNode;
  // The walk starts from the event node's yes successor, so the event node's own command is not
  // run.
  currentNode = &eventNode;
  engine::Log::debug(std::string(logLine) + describeNode(&eventNode));
  try {
    executeNext(true);
  } catch (const std::exception& e) {
    // Reported before the pointer goes back, so that the message names the failing node.
    reportWalkError(e);
  }
  currentNode = saved;
}

std::string BaseForkAi::describeNode(const ForkAiNodeVo* node) const {
  return "AI graph '" + graphName_ + "' node " + (node ? std::to_string(node->id) : std::string("(none)"));
}

void BaseForkAi::reportWalkError(const std::exception& e) const {
  engine::Log::error(describeNode(currentNode) + ": " + e.what());
}

}  // namespace forkAI
