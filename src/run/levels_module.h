#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::levels {

class LevelsModule;
// The module's screen root; its views come with the screen.
class LevelsPanel : public kestrel::ui::basic::BasePanel<LevelsModule> {};

// The chapter map and where the hero stands on it.
class LevelsModel {
 public:
  struct NodeIndex {
    int x = -1;  // column; 999 for the boss
    int y = -1;  // row
    friend bool operator==(const NodeIndex&, const NodeIndex&) = default;
  };
  NodeIndex currentNodeIndex;  // (-1, -1): no node of this chapter entered yet
  int currentChapter = 1;
};
class LevelsLogic : public kestrel::ui::basic::BaseService {};

struct LevelsEvent {
  static constexpr const char* EVENT_UpdateLevelLayout = "EVENT_UpdateLevelLayout";
  static constexpr const char* FinishLevelNode = "FinishLevelNode";  // a map node was finished
};

class LevelsModule : public kestrel::ui::basic::ModelServiceModule<LevelsModel, LevelsLogic> {
 public:
  void init() override;
};

}  // namespace modules::levels
