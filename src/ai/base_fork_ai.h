#pragma once
// The runner of one monster's AI graph, a component of the monster's scene object. It keeps a
// pointer to the current node and walks the graph: a node's command hands the walk over to a
// successor (executed at once, inside the same call), or ends it. Commands are made at load, one
// per node whose kind is in the runner's command table, and are cleared when the object goes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ai/fork_ai_graph.h"
#include "ai/fork_ai_node_vo.h"
#include "platform/scene/component.h"

namespace forkAI {

class BaseForkAi : public engine::Component {
 public:
  using CmdFactory = std::function<std::unique_ptr<IForkAiNodeCmd>(BaseForkAi&, ForkAiNodeVo&)>;

  // Nodes executed in one walk before the walk is cut off as endless.
  static constexpr int kWalkStepLimit = 1000;
  // Side chains of one runner running inside each other (a chain whose action brings its own event
  // again) before the next one is refused as a loop.
  static constexpr int kSideChainDepthLimit = 16;

  // Dry-run mode shared by all runners: checks take the yes successor and nothing changes the battle.
  static bool skipGameLogic;

  ForkAiNodeMap aiNodeMap;
  ForkAiNodeVo* currentNode = nullptr;  // where the next walk starts; none stops all walks
  ForkAiNodeVo* initNode = nullptr;     // the entry node (id 0)
  std::map<std::int32_t, CmdFactory> aiTypeCmds;
  std::map<std::string, std::int32_t> intVarsDic;  // a missing name reads as 0

  BaseForkAi() = default;
  ~BaseForkAi() override;
  BaseForkAi(const BaseForkAi&) = delete;
  BaseForkAi& operator=(const BaseForkAi&) = delete;

  // Loads the graph and points at its entry node. Throws std::runtime_error naming the graph file
  // and what is wrong; the runner then has no graph.
  void init(const std::string& aiResName);
  void loadAi(const std::string& aiResName, ForkAiNodeMap& map, ForkAiNodeVo*& entry);
  // The name init loaded, for messages.
  const std::string& graphName() const { return graphName_; }

  // Enters command class T for a kind (a later entry replaces an earlier one); before init. T is
  // made from (its RunnerType&, node).
  template <class T>
  void addNodeCmd(std::int32_t aiTypeID) {
    aiTypeCmds[aiTypeID] = [](BaseForkAi& ai, ForkAiNodeVo& node) -> std::unique_ptr<IForkAiNodeCmd> {
      return std::make_unique<T>(dynamic_cast<typename T::RunnerType&>(ai), node);
    };
  }
  void removeNodeCmd(std::int32_t aiTypeID) { aiTypeCmds.erase(aiTypeID); }

  // Throws std::out_of_range "aiNodeMap 找不到:<id>" when the graph has no such node.
  void moveTo(std::int32_t nodeID);
  void executeTo(std::int32_t nodeID);
  // Runs the current node's command, if any. Called from outside a walk it starts one: a walk
  // that fails is reported with the graph and the node and ends there, and so does one that runs
  // more than kWalkStepLimit nodes.
  void executeCurrent();
  void executeNext(bool condition);
  void moveNext(bool condition);
  // The current node's parameter piece, or none past the end.
  std::optional<std::string> getParam(std::size_t index) const;
  // That piece as an integer; 0 when missing or not a number.
  std::int32_t getParamInt(std::size_t index) const;
  // Compares by the current node's operator (parameter 0: ">", "<", "=", "%=") and goes on to yes
  // or no.
  void executeNextCondition(double setVal, double realVal);
  void clearAI();

  // An event's side chain: from the event node's yes successor to the end of that walk, after
  // which the pointer is put back where it was. The log line is written first. A chain started
  // inside kSideChainDepthLimit running chains of this runner is refused with an error.
  void runSideChain(ForkAiNodeVo& eventNode, std::string_view logLine);

 protected:
  void OnDestroy() override { clearAI(); }

 private:
  std::string graphName_;
  int walkDepth_ = 0;          // nested executeCurrent calls of the running walk
  int walkSteps_ = 0;          // nodes executed in the running walk
  int sideChains_ = 0;         // side chains running inside each other
  bool walkCut_ = false;       // the running walk hit the step limit and unwinds
  bool commandsHeld_ = false;  // commands were made and not cleared since

  std::string describeNode(const ForkAiNodeVo* node) const;
  void reportWalkError(const std::exception& e) const;
};

}  // namespace forkAI
