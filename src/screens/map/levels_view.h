#pragma once
// The chapter map: the current chapter's block with a node per valid cell of the map (its icon from
// the atlas by kind and state, pulsing while enterable, the finished and enterable marks), the paths
// between linked nodes, and the boss seal, which reacts only once the boss may be entered. Clicks
// enter nodes through the map service. The map scrolls sideways by drag and wheel and keeps the
// hero's next step (or the focused node) in view; Esc and P open the pause menu.
#include <optional>
#include <string>
#include <string_view>

#include "frame/event_data.h"
#include "frame/module_entry.h"
#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "platform/pack/pack_resolver.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "run/levels_module.h"

namespace modules::levels {

inline constexpr kestrel::ui::basic::ModuleEntry kLevelsEntry = kestrel::ui::basic::moduleEntry<LevelsModule>();
inline constexpr std::string_view kLevelsPaths[] = {"map", "map/content"};
inline constexpr kestrel::ui::ViewChildren kLevelsChildren{"LevelsView", kLevelsEntry.pack, kLevelsEntry.prefab, "",
                                                           kLevelsPaths};
// A chapter's block, "chapter_" + its number under "map/content".
inline constexpr std::string_view kChapterPaths[] = {"bg",      "paths",        "blocks",   "nodes",
                                                     "bossPt",  "bossPt/icon",  "bossPt/lock", "bossPt/img_current"};
inline constexpr kestrel::ui::ViewChildren kChapterChildren{"LevelsView", kLevelsEntry.pack, "levelsChapter", "",
                                                            kChapterPaths};
// One node, copied from the module pack's template "node".
inline constexpr std::string_view kNodePaths[] = {"icon", "img_over", "img_current"};
inline constexpr kestrel::ui::ViewChildren kNodeChildren{"LevelsView", kLevelsEntry.pack, "node", "", kNodePaths};

class LevelsView : public kestrel::ui::basic::BaseView<LevelsModule, LevelsPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kLevelsChildren>;
  using ChapterChild = kestrel::ui::ViewChild<kChapterChildren>;
  using NodeChild = kestrel::ui::ViewChild<kNodeChildren>;
  static constexpr const char* kNodeTemplate = "node";
  static constexpr const char* kIconAtlas = "zd_iconAtlas";
  static constexpr const char* kEnterSound = "sfx_map_enter";
  static constexpr int kChapterBlocks = 9;

  // The sprite of a node's icon: "ico_zd_" + kind, with "_gold" while enterable, else "_grey" once
  // finished.
  static std::string iconName(const NodeVo& node);
  // "node_<col>_<row>" under the block's "nodes".
  static std::string nodeName(const NodeVo& node);

  // What the map panel shows: the run's victory on the run-end screen once every chapter is cleared
  // (there is no map to draw then), else this view, set up.
  static void fill(LevelsPanel& panel);
  // The view of the map panel now built, or null.
  static LevelsView* shown();

  // Binds the children and listens for the map; a child missing from the screen fails naming it.
  void setUp();
  // A click on a node (the boss seal passes the boss): an enterable node is entered.
  void onLevelClk(NodeVo node);
  // The drawn node of the cell, or the boss seal for the boss; null when none is drawn.
  engine::GameObject* nodeObject(const NodeVo& node) const;

 protected:
  // Follows the keyboard's focus, so that a focused node is never off the screen.
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::GameObject> block_;  // the current chapter's block
  engine::Ref<engine::GameObject> followed_;

  void onUpdateLevelLayout(kestrel::basic::EventData&);
  void draw();
  // Shows the current chapter's block and hides the others; null (logged) when it has none.
  engine::GameObject* showChapterBlock();
  // A copy of `prototype` (a node built from the template, under "nodes") for the node, at its place.
  void drawNode(const engine::GameObject& prototype, engine::GameObject& place, const NodeVo& node,
                engine::PackResolver& assets);
  void drawBoss(const NodeVo& boss, engine::PackResolver& assets);
  // Scrolls so that `target` (a node of the block) stands inside the view, with room around it.
  void keepInView(const engine::GameObject& target);
  // The place the map opens on: the first enterable node, else the boss, else the first column.
  engine::GameObject* nextStep() const;
  bool openPauseMenu();
};

}  // namespace modules::levels
