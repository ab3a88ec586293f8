/*
 * Builds, fills and shows the screen that ends a run. The static create makes it hidden, and Show
 * then activates it, remembers it as the last one shown and fills it from the run's personality:
 * one of two titles, a verdict picked from the settlement table, and three scores with a sign
 * mark. The static shown finds that remembered view again for callers that hold no reference. The
 * leave button hands over to the passport module's run-end logic.
 */
#include "screens/battle/battle_failed_view.h"

#include <any>
#include <string>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/battle/settlement_choice.h"
#include "screens/battle/view_from_template.h"

namespace modules::battle {

namespace {
engine::Ref<BattleFailedView>& lastShown() {
  static engine::Ref<BattleFailedView> view;
  return view;
}

// Table texts write a line break as the two characters backslash and n.
std::string withLineBreaks(std::string text) {
  // The search resumes one past the hit because the two characters have become one: in a,
  // backslash, n, b the hit is at 1, the text shrinks to three characters, and the scan goes on at
  // 2, which is b.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

// The personality group of axis i: "p0", "p1", "p2".
struct AxisGroup {
  BattleFailedView::Child up, down, score, name;
};
// The order must match the indices of the run's personality, since showPersonality uses one axis
// number for both.
constexpr AxisGroup kAxes[] = {{"p0/p+", "p0/p-", "p0/txtScore", "p0/txtName"},
                               {"p1/p+", "p1/p-", "p1/txtScore", "p1/txtName"},
                               {"p2/p+", "p2/p-", "p2/txtScore", "p2/txtName"}};
}  // namespace

BattleFailedView& BattleFailedView::create(engine::GameObject& parent) {
  BattleFailedView& view = viewFromTemplate<BattleFailedView>(kTemplate, "BattleFailedView", parent);
  view.gameObject().SetActive(false);
  return view;
}

BattleFailedView* BattleFailedView::shown() {
  BattleFailedView* view = lastShown().get();
  // A remembered view that has since been hidden, itself or through a parent, counts as not shown.
  return view && view->gameObject().activeInHierarchy() ? view : nullptr;
}

engine::GameObject& BattleFailedView::child(Child path) const { return requiredChild(gameObject(), path); }

engine::Text& BattleFailedView::text(Child path) const {
  auto* found = child(path).GetComponent<engine::Text>();
  if (!found)
    throw std::runtime_error("run-end screen '" + gameObject().name + "' has no text at '" + std::string(path.path()) + "'");
  return *found;
}

void BattleFailedView::Awake() {
  if (auto* button = child("btn_leave").GetComponent<engine::Button>())
    button->onClick.AddListener([self = engine::Ref<BattleFailedView>(this)] {
      if (self) self->leave();
    });
}

void BattleFailedView::Show(const kestrel::basic::Args& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so empty or
  // unexpected arguments fall through to the lost run.
  const bool* won = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
  const bool victory = won && *won;
  gameObject().SetActive(true);
  lastShown() = this;
  child("tileFaild").SetActive(!victory);
  child("tileWin").SetActive(victory);
  showVerdict(victory);
  showPersonality();
}

void BattleFailedView::showVerdict(bool victory) {
  const Personality& personality = ModulesManager::topInfo->model->personality;
  const SettlementBaseVo* verdict = chooseSettlement(victory, personality);
  if (!verdict) {
    // The table keeps a title every personality passes; without it the screen shows no verdict.
    engine::Log::error(std::string("SettlementBaseVo has no title for a ") + (victory ? "won" : "lost") +
                       " run with personality " + std::to_string(personality[0]) + ", " +
                       std::to_string(personality[1]) + ", " + std::to_string(personality[2]));
    // Both texts are emptied so that no template text or earlier verdict stands in for the missing
    // one.
    text("txtAppraise").text.clear();
    text("txtDesc").text.clear();
    return;
  }
  engine::Text& title = text("txtAppraise");
  MultiLanguageExtensions::useLanguageFont(title, verdict->title);
  title.text = title_LAN(*verdict);
  engine::Text& desc = text("txtDesc");
  MultiLanguageExtensions::useLanguageFont(desc, verdict->desc);
  desc.text = withLineBreaks(desc_LAN(*verdict));
}

void BattleFailedView::showPersonality() {
  const topinfo::TopInfoModel& run = *ModulesManager::topInfo->model;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const std::int32_t value = run.personality[axis];
    // Zero counts as positive, so exactly one of the two marks is active for any value.
    child(kAxes[axis].up).SetActive(value >= 0);
    child(kAxes[axis].down).SetActive(value < 0);
    // The mark carries the sign and the text only the size: -3 activates the down mark and reads
    // "3". Widening to 64 bits before negating keeps the lowest 32-bit value from overflowing.
    text(kAxes[axis].score).text = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    engine::Text& name = text(kAxes[axis].name);
    MultiLanguageExtensions::useLanguageFont(name, "txt_tips_20");
    name.text = run.personalityName(static_cast<int>(axis));
  }
}

void BattleFailedView::leave() { ModulesManager::passport->logic->runEnd.leave(); }

}  // namespace modules::battle
