/*
 * Draws the chapter map and turns clicks into node entries. setUp binds the scroll area, the input
 * actions and the layout event; each such event runs draw, which rebuilds the nodes and paths of
 * the current chapter's block from the model and refreshes the boss seal. The block found by the
 * last draw is shared state: the boss drawing and the node lookup both work on it. Scrolling has
 * two triggers, the end of a draw and a change of keyboard focus, and both go through keepInView.
 */
#include "screens/map/levels_view.h"

#include <algorithm>
#include <stdexcept>

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/input/action_scope.h"
#include "platform/log.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "data/multi_language_extensions.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/comm_tip_item.h"
#include "screens/map/map_paths.h"
#include "uikit/curve_scale.h"
#include "uikit/effect_sound.h"

namespace modules::levels {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

// How much of the view stays free beside a node that is kept in view.
constexpr float kViewMargin = 320;

// Turns a null lookup into an exception naming the parent and the path, so callers can use the
// reference without a check.
engine::GameObject& found(engine::GameObject* go, const engine::GameObject& under, std::string_view path) {
  if (!go) throw std::runtime_error("map screen '" + under.name + "' has no child '" + std::string(path) + "'");
  return *go;
}
template <const kestrel::ui::ViewChildren& Children>
engine::GameObject& child(const engine::GameObject& under, kestrel::ui::ViewChild<Children> path) {
  return found(path.findIn(under), under, path.path());
}
template <class T>
T& component(engine::GameObject& go) {
  T* c = go.GetComponent<T>();
  if (!c) throw std::runtime_error("map screen: '" + go.name + "' lacks a component it needs");
  return *c;
}

// The image is required and throws when absent; the pulse is optional.
void showIcon(engine::GameObject& icon, const std::shared_ptr<const engine::Sprite>& sprite, bool pulsing) {
  component<engine::Image>(icon).sprite = sprite;
  if (auto* pulse = icon.GetComponent<CurveScale>()) pulse->setEnabled(pulsing);
}

// The node's tip: its kind, what it holds and whether the hero may go there.
void describe(engine::GameObject& go, const NodeVo& node) {
  auto* tip = go.GetComponent<tipmanager::CommTipItem>();
  if (!tip) return;
  const std::string kind = "txt_map_node_" + std::to_string(node.evnetType);
  // The order decides: enterable beats finished, and the boss text is reached only by a boss that
  // is neither.
  const char* state = node.enterable                    ? "txt_map_state_open"
                      : node.isFinished                 ? "txt_map_state_done"
                      : node.col == NodeVo::kBossCol    ? "txt_map_boss_locked"
                                                        : "txt_map_state_locked";
  tip->title = MultiLanguageExtensions::getCurrentLan(kind);
  tip->info = MultiLanguageExtensions::getCurrentLan(kind + "_desc") + "\n" + MultiLanguageExtensions::getCurrentLan(state);
}

// A local position, so two of these compare only when their parents share an origin; draw sees to
// that.
engine::Vector2 placeOf(const engine::GameObject& go) {
  const engine::Vector3 p = go.transform().localPosition();
  return {p.x, p.y};
}
}  // namespace

std::string LevelsView::iconName(const NodeVo& node) {
  // Kind 3 gives "ico_zd_3_gold" while enterable, even if also finished, "ico_zd_3_grey" once
  // finished, and plain "ico_zd_3" otherwise.
  const char* suffix = node.enterable ? "_gold" : node.isFinished ? "_grey" : "";
  return "ico_zd_" + std::to_string(node.evnetType) + suffix;
}

std::string LevelsView::nodeName(const NodeVo& node) {
  return "node_" + std::to_string(node.col) + "_" + std::to_string(node.row);
}

void LevelsView::fill(LevelsPanel& panel) {
  if (ModulesManager::levels->logic->allChaptersCleared()) {
    // The map child is hidden so that it does not show along with the run-end view, and no
    // LevelsView is created.
    child(panel.gameObject(), Child("map")).SetActive(false);
    battle::BattleFailedView::create(panel.gameObject()).Show(kestrel::basic::Args{true});
    return;
  }
  panel.createView<LevelsView>(panel.gameObject())->setUp();
}

LevelsView* LevelsView::shown() {
  auto* panel = ModulesManager::levels ? ModulesManager::levels->getPanel() : nullptr;
  return panel ? panel->gameObject().GetComponent<LevelsView>() : nullptr;
}

void LevelsView::setUp() {
  scroll_ = &component<engine::ScrollRect>(child(gameObject(), Child("map")));
  // The result is dropped on purpose: the call makes a missing content child fail here rather than
  // at the first draw.
  child(gameObject(), Child("map/content"));
  auto* scope = gameObject().GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  scope->on(engine::InputAction::Back, *this, [this] { return openPauseMenu(); });
  scope->on(engine::InputAction::Pause, *this, [this] { return openPauseMenu(); });
  EventDispatcher::globalDispatcher().AddEventListener(LevelsEvent::EVENT_UpdateLevelLayout,
                                                       Listener::of(this, &LevelsView::onUpdateLevelLayout));
}

void LevelsView::OnDestroy() {
  // Names the same object and method as setUp did, to match that registration; left in place, it
  // would point at a destroyed view.
  EventDispatcher::globalDispatcher().RemoveEventListener(LevelsEvent::EVENT_UpdateLevelLayout,
                                                          Listener::of(this, &LevelsView::onUpdateLevelLayout));
}

void LevelsView::onUpdateLevelLayout(kestrel::basic::EventData&) { draw(); }

engine::GameObject* LevelsView::showChapterBlock() {
  engine::GameObject& content = child(gameObject(), Child("map/content"));
  const int chapter = ModulesManager::levels->model->currentChapter;
  engine::GameObject* current = nullptr;
  // The loop runs on after a match, because the blocks of later chapters must be hidden too.
  for (int n = 1; n <= kChapterBlocks; ++n)
    if (engine::GameObject* block = content.Find("chapter_" + std::to_string(n))) {
      block->SetActive(n == chapter);
      if (n == chapter) current = block;
    }
  if (!current) engine::Log::error("the map screen has no block chapter_" + std::to_string(chapter));
  return current;
}

void LevelsView::draw() {
  const LevelsModel& map = *ModulesManager::levels->model;
  engine::GameObject* block = showChapterBlock();
  // Stored before the early return, so that nodeObject finds null rather than the previous
  // chapter's block when this one is missing.
  block_ = block;
  if (!block || !map.levelLayoutData) return;
  engine::GameObject& blocks = child(*block, ChapterChild("blocks"));
  engine::GameObject& nodes = child(*block, ChapterChild("nodes"));
  engine::GameObject& paths = child(*block, ChapterChild("paths"));
  for (engine::GameObject* layer : {&nodes, &paths}) {
    // Both layers are laid over "blocks", so a cell's local position can be used in them
    // unchanged.
    layer->transform().setLocalPosition(blocks.transform().localPosition());
    for (const auto& old : layer->children()) {
      old->SetActive(false);  // out of sight at once; gone in the destroy phase
      engine::Destroy(old.get());
    }
  }

  const LevelGrid& grid = *map.levelLayoutData;
  const auto place = [&](const NodeVo& node) -> engine::GameObject& {
    // The cells are children laid row by row: column 2 of row 1 is child 2 + kLevelCols. A missing
    // cell throws with its index.
    const std::size_t index = static_cast<std::size_t>(node.col + node.row * kLevelCols);
    return found(blocks.child(index), blocks, std::to_string(index));
  };
  engine::GameObject& boss = child(*block, ChapterChild("bossPt"));
  engine::PackResolver sprites = ModulesManager::uiResolver(ModulesManager::levels->mainAssetBundle);
  // One node built from its template, the drawn ones copied from it: a copy costs far less than a
  // build, and the map is drawn anew after every node.
  engine::GameObject& prototype = *engine::instantiateTemplate(kNodeTemplate, sprites, &nodes);
  // Hidden, as it is only a source for copies; it is destroyed once the loop is done.
  prototype.SetActive(false);
  for (const auto& column : grid)
    for (const NodeVo& node : column) {
      if (!node.valid) continue;
      drawNode(prototype, place(node), node, sprites);
      const engine::Vector2 from = placeOf(place(node));
      // Nodes of the last column lead to the boss instead of to a next column. The seal is a
      // sibling of "blocks", not a child, so the position of "blocks" is taken off: a seal at x
      // 1500 with "blocks" at 100 ends the path at 1400.
      if (node.col == kLevelCols - 1) {
        drawPath(paths, node, map.levelBoss, from, placeOf(boss) - placeOf(blocks), sprites);
        continue;
      }
      for (const NodeVo& next : ModulesManager::levels->logic->getNextNode(grid, node))
        drawPath(paths, node, next, from, placeOf(place(next)), sprites);
    }
  engine::Destroy(&prototype);
  drawBoss(map.levelBoss, sprites);
  // Comes last because the step is looked up by name among the nodes just drawn. With no step the
  // scroll stays where it is.
  if (engine::GameObject* step = nextStep()) keepInView(*step);
}

void LevelsView::drawNode(const engine::GameObject& prototype, engine::GameObject& place, const NodeVo& node,
                          engine::PackResolver& assets) {
  engine::GameObject& go = *engine::Instantiate(prototype, prototype.parent());
  go.name = nodeName(node);
  showIcon(child(go, NodeChild("icon")), assets.sprite(iconName(node)), node.enterable);
  child(go, NodeChild("img_over")).SetActive(node.isFinished);
  describe(go, node);
  child(go, NodeChild("img_current")).SetActive(node.enterable);
  auto& button = component<engine::Button>(go);
  button.interactable = node.enterable;
  // The node is captured by value, so the click does not depend on the grid still holding it, and
  // the view is checked in case it has gone.
  button.onClick.AddListener([self = engine::Ref<LevelsView>(this), node] {
    if (self) self->onLevelClk(node);
  });
  go.transform().setLocalPosition(place.transform().localPosition());
  // Copied from a hidden prototype, the node is switched on only once it is fully dressed and
  // placed.
  go.SetActive(true);
  // The cell is only a marker. Its position can still be read while hidden, which later paths and
  // redraws rely on.
  place.SetActive(false);
}

void LevelsView::drawBoss(const NodeVo& boss, engine::PackResolver& assets) {
  engine::GameObject& seal = child(*block_, ChapterChild("bossPt"));
  showIcon(child(*block_, ChapterChild("bossPt/icon")),
           assets.sprite(boss.enterable ? "map_boss_seal" : "map_boss_seal_grey"), boss.enterable);
  child(*block_, ChapterChild("bossPt/lock")).SetActive(!boss.enterable);
  child(*block_, ChapterChild("bossPt/img_current")).SetActive(boss.enterable);
  describe(seal, boss);
  auto& button = component<engine::Button>(seal);
  button.interactable = boss.enterable;
  // The seal belongs to the block and survives a redraw, unlike the nodes; without this every draw
  // would add one more listener and a click would run them all.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener([self = engine::Ref<LevelsView>(this)] {
    // Reads the boss from the model at the time of the click, where a node's listener carries a
    // copy.
    if (self) self->onLevelClk(ModulesManager::levels->model->levelBoss);
  });
}

void LevelsView::onLevelClk(NodeVo node) {
  // Checked here as well as on the button, since this method is public and can be called without
  // one.
  if (!node.enterable) return;
  EffectSound::playSound(kEnterSound);
  ModulesManager::levels->logic->enterNode(node);
}

engine::GameObject* LevelsView::nodeObject(const NodeVo& node) const {
  if (!block_) return nullptr;
  if (node.col == NodeVo::kBossCol) return ChapterChild("bossPt").findIn(*block_);
  engine::GameObject* nodes = ChapterChild("nodes").findIn(*block_);
  return nodes ? nodes->Find(nodeName(node)) : nullptr;
}

engine::GameObject* LevelsView::nextStep() const {
  const LevelsModel& map = *ModulesManager::levels->model;
  if (!map.levelLayoutData) return nullptr;
  // The outer loop goes by column, so among several enterable nodes the one in the earliest column
  // wins, then the first within it.
  for (const auto& column : *map.levelLayoutData)
    for (const NodeVo& node : column)
      if (node.valid && node.enterable) return nodeObject(node);
  if (map.levelBoss.enterable) return nodeObject(map.levelBoss);
  return nullptr;
}

// Corner 0 is the bottom left and corner 2 the top right, all in world units. The steps are: find
// how far the content must shift, then express that as a scroll position.
void LevelsView::keepInView(const engine::GameObject& target) {
  engine::ScrollRect* scroll = scroll_.get();
  engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) return;
  engine::Vector2 view[4], box[4], at[4];
  scroll->rectTransform()->GetWorldCorners(view);
  content->GetWorldCorners(box);
  target.rectTransform()->GetWorldCorners(at);
  // World units; the content's scale turns the margin into them.
  const float unit = (box[2].x - box[0].x) / std::max(1.0f, content->rect().width);
  const float margin = kViewMargin * unit;
  const float excess = (box[2].x - box[0].x) - (view[2].x - view[0].x);
  // Content no wider than the view has nothing to scroll, and the division at the end needs an
  // excess above zero.
  if (excess <= 0) return;
  float shift = 0;
  // With the view at 0 to 10 and the target's left edge at 2, a margin of 3.2 reaches -1.2, so the
  // content shifts right by 1.2. If both sides lack room, the right-hand line overrides this one.
  if (at[0].x - margin < view[0].x) shift = view[0].x - (at[0].x - margin);
  if (at[2].x + margin > view[2].x) shift = view[2].x - (at[2].x + margin);
  if (shift == 0) return;
  // The part of the content hidden left of the view after the shift. Content from -4 to 16 under a
  // view of 0 to 10, shifted by 1.2, hides 2.8 of an excess of 10, so the position is 0.28. The
  // clamp stops at the ends, where the full margin may not fit.
  const float left = std::clamp(view[0].x - (box[0].x + shift), 0.0f, excess);
  scroll->setNormalizedPosition({left / excess, 0});
}

void LevelsView::Update() {
  const auto* scope = gameObject().GetComponent<engine::ActionScope>();
  engine::GameObject* focused = scope ? scope->focused() : nullptr;
  // Acts only when the focus changes; scrolling on every frame would undo the player's own drag.
  if (focused == followed_.get()) return;
  followed_ = focused;
  if (focused) keepInView(*focused);
}

bool LevelsView::openPauseMenu() {
  kestrel::ui::ShowViewCmd(ModuleEnum::PauseGame).execute();
  return true;
}

}  // namespace modules::levels
