#pragma once
// The chapter map: its generation, the node the hero stands on, what entering and finishing a
// node does, and the stored form of the map.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "run/levels/level_layout_data.h"
#include "run/levels/node_vo.h"

namespace modules::levels {

class LevelsModule;
// The module's screen root. It keeps the map screen's contract: once its view is made, the stored
// map is announced again or the chapter laid out (map_screen_contract.h), which the view draws.
class LevelsPanel : public kestrel::ui::basic::BasePanel<LevelsModule> {
 public:
  // Makes what the panel shows: the map, or the run's victory once every chapter is cleared. The
  // screens fill it in; left empty (tests of the rules), the panel keeps its contract without a view.
  static std::function<void(LevelsPanel&)>& viewMaker();

  void Init() override;
};

// The chapter map and where the hero stands on it.
class LevelsModel {
 public:
  struct NodeIndex {
    int x = -1;  // column; 999 for the boss
    int y = -1;  // row
    friend bool operator==(const NodeIndex&, const NodeIndex&) = default;
  };
  std::optional<LevelGrid> levelLayoutData;  // none: the current chapter has no map yet
  NodeVo levelBoss{.col = NodeVo::kBossCol};
  NodeIndex currentNodeIndex;  // (-1, -1): no node of this chapter entered yet
  int currentChapter = 1;
};

class LevelsLogic : public kestrel::ui::basic::BaseService {
 public:
  // Map generation gives up after this many rejected grids.
  static constexpr int kMaxLayoutTries = 1000;

  LevelLayoutData dataSet;

  // Re-announces the stored map, or makes the current chapter's map, stores it and saves this
  // module. A chapter without a usable map table, or whose grids never pass checkAllNodes, is
  // logged as an error and left without a map.
  void LayoutLevels();
  // Stores the map and announces it with "EVENT_UpdateLevelLayout".
  void UpdateLevelLayout(const LevelGrid& finalData, const NodeVo& bossNode);
  // The valid nodes of the next column that `node` leads to, in row order.
  std::vector<NodeVo> getNextNode(const LevelGrid& allNodeData, const NodeVo& node) const;
  // One draw in [0, 100) against percent weights; the array length when no entry is hit.
  std::int32_t getRandomIndex(const std::vector<std::int32_t>& rndArray) const;
  // The node count lies within [levelCountMin, levelCountMax] and every column has at least
  // pathCountPerCol nodes.
  bool checkAllNodes(const LevelGrid& finalNodeData) const;
  // The boss of the last chapter fell: the chapter after it has no map records. The run is won;
  // more chapters come by content alone.
  bool allChaptersCleared() const;
  // Enters an enterable node: reseeds the shared random source from its seed, remembers it as the
  // current node and opens what it holds. Other nodes are ignored.
  void enterNode(const NodeVo& node);
  // Completes the current node (the boss ends the chapter), announces "FinishLevelNode" and
  // saves every module.
  void NodeFinish();
  // The one way a node's screen leaves its node: finishes it and shows the map anew.
  void leaveNode();

 private:
  std::optional<LevelGrid> generateGrid(NodeVo& boss) const;
  void linkColumns(LevelGrid& grid) const;
};

struct LevelsEvent {
  static constexpr const char* EVENT_UpdateLevelLayout = "EVENT_UpdateLevelLayout";
  static constexpr const char* FinishLevelNode = "FinishLevelNode";  // a map node was finished
};

class LevelsModule : public kestrel::ui::basic::ModelServiceModule<LevelsModel, LevelsLogic> {
 public:
  static constexpr const char* kLevelsKey = "Levels";
  static constexpr const char* kBossKey = "LevelsBoss";
  static constexpr const char* kNodeXKey = "LevelsCurrentNodeIndexX";
  static constexpr const char* kNodeYKey = "LevelsCurrentNodeIndexY";
  static constexpr const char* kChapterKey = "LevelsChapter";

  void init() override;
  // Without a map nothing is written; otherwise all five keys.
  void saveModel() override;
  // The map as stored; without a stored map, a reset model. A stored map that cannot be read fails
  // naming the key, the node and the member, and its text is kept aside in the store.
  static LevelsModel storedMap();
  // Resets the model, then takes storedMap(). On a failure the model stays reset (the start menu
  // then sets the whole run aside).
  void loadModel() override;
  void clearModel() override;

 private:
  // Each cell's node and its stored text as last saved: a node finished changes two or three
  // cells, and the map is saved after every node.
  struct SavedNode {
    std::optional<NodeVo> node;
    std::string text;
  };
  std::array<SavedNode, kLevelCols * kLevelRows> savedNodes_;
};

}  // namespace modules::levels
