#pragma once
// AI graphs written per test into a scratch data folder, and runners on scene objects of a headless
// game that walk them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/base_fork_ai.h"
#include "ai/flow_node_cmds.h"
#include "ai/fork_ai_kinds.h"
#include "ai/int_var_node_cmds.h"
#include "ai/switch_node_cmds.h"
#include "frame/path_manager.h"
#include "graph_text.h"
#include "pack/pack_fixture.h"
#include "support/test_game.h"

namespace aitest {

// Records the nodes it runs, then goes yes.
inline constexpr std::int32_t kTrace = 90;

class ForkAiFixture : public ::testing::Test {
 public:
  // A runner that knows the generic kinds and the trace kind, and notes the nodes traced.
  class TestRunner : public forkAI::BaseForkAi {
   public:
    TestRunner() {
      using namespace forkAI;
      addNodeCmd<EmptyNodeCmd>(ForkAiKind::Empty);
      addNodeCmd<ExeLimitTimeNodeCmd>(ForkAiKind::ExeLimitTime);
      addNodeCmd<PrintNodeCmd>(ForkAiKind::Print);
      addNodeCmd<RandomSwitchNodeCmd>(ForkAiKind::RandomSwitch);
      addNodeCmd<ExeOnceEveryXNodeCmd>(ForkAiKind::ExeOnceEveryX);
      addNodeCmd<ComplexSwitchNodeCmd>(ForkAiKind::ComplexSwitch);
      addNodeCmd<IntVarSetNodeCmd>(ForkAiKind::IntVarSet);
      addNodeCmd<IntVarCheckNodeCmd>(ForkAiKind::IntVarCheck);
      addNodeCmd<SetMainLogicCurrentNodeCmd>(ForkAiKind::SetMainLogicCurrentNode);
      addNodeCmd<TraceCmd>(kTrace);
    }
    std::vector<std::int32_t> traced;
    // The nodes traced since the last call.
    std::vector<std::int32_t> takeTrace() { return std::exchange(traced, {}); }
    // The current node's id, or none.
    std::optional<std::int32_t> at() const {
      return currentNode ? std::optional<std::int32_t>(currentNode->id) : std::nullopt;
    }
  };

  class TraceCmd : public forkAI::ForkAiNodeCmd {
   public:
    using RunnerType = TestRunner;
    TraceCmd(TestRunner& ai, forkAI::ForkAiNodeVo& node) : ForkAiNodeCmd(ai, node), runner_(ai) {}
    void execute() override {
      runner_.traced.push_back(forkAiNodeVo.id);
      forkAi.executeNext(true);
    }

   private:
    TestRunner& runner_;
  };

 protected:
  ForkAiFixture() { kestrel::basic::PathManager::setStreamingAssetsPath(dir.path().string()); }
  ~ForkAiFixture() override { kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt); }

  void writeGraph(const std::string& name, const std::string& text) {
    packtest::writeFile(dir / ("ai/" + name + ".json"), text);
  }
  // A runner on a new scene object over the graph of those nodes.
  TestRunner& runner(const std::vector<Node>& nodes, const std::string& name = "test_graph") {
    writeGraph(name, graphText(nodes));
    auto* ai = engine::GameObject::create(name)->AddComponent<TestRunner>();
    ai->init(name);
    return *ai;
  }

  testsupport::TestGame game;
  packtest::ScratchDir dir;
};

}  // namespace aitest
