// Choosing an event's dialogue and walking its options.
#include <algorithm>
#include <string>
#include <utility>

#include "data/base_data.h"
#include "data/random_utils.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "rewards/adventure_module.h"
#include "rewards/rest_module.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"

namespace modules::adventure {

namespace {

AdventureModel& model() { return *ModulesManager::adventure->model; }

constexpr std::int32_t kFirstFixedDialogue = 101;
constexpr std::int32_t kLastFixedDialogue = 9999;
constexpr std::int32_t kSharedPool = 0;

// Above 9999 the parameter is itself the pool. Otherwise the current chapter's pool is used,
// joined by the shared one for parameter 0: in chapter 2, 0 gives pools 2 and 0, 5 gives pool 2,
// and 10001 gives pool 10001. Parameters 101 to 9999 name a dialogue and are handled by
// calculateRandomEvent before it asks for pools.
std::vector<std::int32_t> poolsOf(std::int32_t eventParam) {
  if (eventParam > kLastFixedDialogue) return {eventParam};
  std::vector<std::int32_t> pools{ModulesManager::levels->model->currentChapter};
  if (eventParam == 0) pools.push_back(kSharedPool);
  return pools;
}

std::string poolsText(const std::vector<std::int32_t>& pools) {
  std::string text = pools.size() == 1 ? "random event pool " : "random event pools ";
  for (std::size_t i = 0; i < pools.size(); ++i) text += (i ? " and " : "") + std::to_string(pools[i]);
  return text;
}

// Percent of a personality axis: each product divided on its own, toward zero.
std::int64_t affinity(std::int32_t percent, std::int32_t axis) {
  // 50 percent of an axis at -3 is -150 / 100, which gives -1. The product is made in 64 bits so
  // that large table values cannot overflow.
  return static_cast<std::int64_t>(percent) * axis / 100;
}

}  // namespace

// Marks the event open and clears what the last one left before choosing a dialogue. open_ has to
// be set even for a choice that fails, because onClosed does nothing, and so never leaves the
// node, while it is false.
void AdventureLogic::startEvent(std::int32_t eventParam) {
  AdventureModel& m = model();
  open_ = true;
  choiceHeld_ = false;
  closeAfterChoice_ = false;
  m.showLevelOnCloseView = true;
  m.currentDialogueId = 0;
  if (!calculateRandomEvent(eventParam)) {
    closeEvent();
    return;
  }
  showDialogue();
}

// The base weight plus a share of each personality axis, lowered for each time the event's group
// was picked before. No value means the event is out of the draw.
std::optional<std::int32_t> AdventureLogic::getEventWeight(const RandomEventBaseVo& event) const {
  const auto& axes = r3::shared::ModulesExtension::getUserData()->personality;
  std::int64_t w = event.weight + affinity(event.justiceWeight, axes[0]) + affinity(event.slaughterWeight, axes[2]) +
                   affinity(event.intelligenceWeight, axes[1]);
  const auto& picks = model().weightCostedMap;
  if (const auto found = picks.find(event.group); found != picks.end()) {
    // A weight of 200 with reduceWeight 30 loses 120 after two picks and stays at 80; after four
    // picks it would lose 240, so the event drops out.
    w -= w * found->second * event.reduceWeight / 100;
    if (w <= 0) return std::nullopt;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(w, INT32_MIN, INT32_MAX));
}

// Sets currentDialogueId, either straight from the parameter or by a weighted draw over the pools.
// Returns false, with the reason logged, when nothing can be drawn or kMaxEventDraws draws all met
// unmet needs.
bool AdventureLogic::calculateRandomEvent(std::int32_t eventParam) {
  AdventureModel& m = model();
  if (eventParam >= kFirstFixedDialogue && eventParam <= kLastFixedDialogue) {
    m.currentDialogueId = eventParam;
    return true;
  }
  const std::vector<std::int32_t> pools = poolsOf(eventParam);
  std::vector<const RandomEventBaseVo*> events;
  std::vector<std::int32_t> weights;
  for (std::int32_t pool : pools) {
    const auto found = BaseData::RandomEventBaseMap.find(pool);
    if (found == BaseData::RandomEventBaseMap.end()) continue;
    for (const RandomEventBaseVo& event : found->second)
      if (const std::optional<std::int32_t> w = getEventWeight(event)) {
        // Both lists grow together, because the index drawn from weights is used to look up
        // events.
        events.push_back(&event);
        weights.push_back(*w);
      }
  }
  // An event whose needs are unmet is drawn again; a pool where none can pass must still end.
  for (int draw = 0; draw < kMaxEventDraws; ++draw) {
    const std::int32_t picked = RandomUtils::getRandArrayIndex(weights);
    if (picked < 0) {
      engine::Log::error("没找到 随机事件: " + poolsText(pools) + " has no event with a weight");
      return false;
    }
    const RandomEventBaseVo& event = *events[static_cast<std::size_t>(picked)];
    // The rejected event stays in the list with its weight, so the next draw may pick it again.
    if (!checkEventNeeds(event)) continue;
    m.currentDialogueId = event.dialogueId;
    // Counted only for an event that really starts; getEventWeight reads this to make its group
    // rarer next time. A fixed dialogue counts for no group.
    ++m.weightCostedMap[event.group];
    return true;
  }
  engine::Log::error("没找到 随机事件: no event of " + poolsText(pools) + " could start in " +
                     std::to_string(kMaxEventDraws) + " draws");
  return false;
}

const DialogueBaseVo* AdventureLogic::shownDialogue() const {
  const auto found = BaseData::DialogueBaseMap.find(model().currentDialogueId);
  return found == BaseData::DialogueBaseMap.end() ? nullptr : &found->second;
}

const std::optional<std::vector<std::int32_t>>& AdventureLogic::optionEffect(const DialogueBaseVo& dialogue,
                                                                             std::size_t option) const {
  switch (option) {
    case 1:
      return dialogue.effect2;
    case 2:
      return dialogue.effect3;
    default:
      return dialogue.effect1;  // the first option and the talk bubble
  }
}

// Works out which buttons of the current dialogue can be clicked. An id missing from the table
// closes the event, as there would be no option to leave it by.
void AdventureLogic::showDialogue() {
  AdventureModel& m = model();
  const DialogueBaseVo* dialogue = shownDialogue();
  if (!dialogue) {
    engine::Log::error("event dialogue " + std::to_string(m.currentDialogueId) + " is not in the dialogue table");
    closeEvent();
    return;
  }
  const std::array<const std::string*, 3> texts{&dialogue->option1, &dialogue->option2, &dialogue->option3};
  // Every button is checked, shown or not, as each check draws from the node's seed.
  for (std::size_t option = 0; option < texts.size(); ++option)
    m.optionEnabled[option] = isValiateDialog(optionEffect(*dialogue, option)) && !texts[option]->empty();
  const bool story = dialogue->type == DialogueType::STORY_LINE;
  // The talk bubble follows the first option's effect. The story test comes first, so other
  // dialogue types make no fourth draw here.
  m.optionEnabled[3] = story && isValiateDialog(dialogue->effect1);
  ++m.dialoguesShown;
}

// The effect list is flat, three numbers per outcome: the next dialogue, the event effect and a
// third value the draw is made by.
std::optional<DialogueOutcome> AdventureLogic::drawOutcome(
    const std::optional<std::vector<std::int32_t>>& effect) const {
  constexpr std::int32_t kOutcomeLength = 3;
  const std::int32_t picked = RandomUtils::getRandArrayIndexWithStep(effect, 2, kOutcomeLength);
  if (picked < 0) return std::nullopt;
  const auto at = static_cast<std::size_t>(picked * kOutcomeLength);
  // Outcome 1 covers positions 3 to 5, so a list of only five numbers has no complete outcome
  // there and gives none.
  if (at + 2 >= effect->size()) return std::nullopt;
  return DialogueOutcome{(*effect)[at], (*effect)[at + 1], (*effect)[at + 2]};
}

bool AdventureLogic::isValiateDialog(const std::optional<std::vector<std::int32_t>>& effect) const {
  const std::optional<DialogueOutcome> outcome = drawOutcome(effect);
  // No outcome, or one without an effect, has nothing that could forbid the option.
  if (!outcome || outcome->eventEffectId <= 0) return true;
  const auto found = BaseData::EventEffectBaseMap.find(outcome->eventEffectId);
  if (found == BaseData::EventEffectBaseMap.end()) {
    engine::Log::error("event effect " + std::to_string(outcome->eventEffectId) + " of dialogue " +
                       std::to_string(model().currentDialogueId) + " is not in the event effect table");
    return false;
  }
  const EventEffectBaseVo& e = found->second;
  const auto values = [](const std::optional<std::vector<std::int32_t>>& v) {
    return v.value_or(std::vector<std::int32_t>{});
  };
  return isValiateEventEffect(e.effectType1, values(e.value1)) &&
         isValiateEventEffect(e.effectType2, values(e.value2)) && isValiateEventEffect(e.effectType3, values(e.value3));
}

// Draws an outcome of its own at the click, moves to its next dialogue and applies up to three
// effects. Without an outcome the next dialogue is 0, which clickOption takes as the end of the
// event.
void AdventureLogic::selectDialog(const std::optional<std::vector<std::int32_t>>& effect) {
  AdventureModel& m = model();
  const std::optional<DialogueOutcome> outcome = drawOutcome(effect);
  if (!outcome) {
    m.currentDialogueId = 0;
    return;
  }
  // Set before the effects run: if one of them ends the event, onClosed resets the id to 0, and a
  // later assignment would bring it back.
  m.currentDialogueId = outcome->nextDialogueId;
  if (outcome->eventEffectId <= 0) return;
  const auto found = BaseData::EventEffectBaseMap.find(outcome->eventEffectId);
  if (found == BaseData::EventEffectBaseMap.end()) {
    engine::Log::error("event effect " + std::to_string(outcome->eventEffectId) +
                       " is not in the event effect table; the option applies nothing");
    return;
  }
  const EventEffectBaseVo effects = found->second;  // the effects may start screens that read the tables
  const std::vector<std::int32_t> none;
  applyEventEffect(effects.effectType1, effects.value1.value_or(none));
  applyEventEffect(effects.effectType2, effects.value2.value_or(none));
  applyEventEffect(effects.effectType3, effects.value3.value_or(none));
}

// Ignores a click on a closed event or a disabled option. After the option is applied the event
// shows its next dialogue, closes, or waits with closing until a card choice is answered.
void AdventureLogic::clickOption(std::size_t option) {
  AdventureModel& m = model();
  if (!open_ || option >= AdventureModel::kOptionCount || !m.optionEnabled[option]) return;
  const DialogueBaseVo* dialogue = shownDialogue();
  if (!dialogue) return;
  selectDialog(optionEffect(*dialogue, option));
  if (!open_) return;  // an effect ended the event already
  if (m.currentDialogueId != 0)
    showDialogue();
  else if (choiceHeld_)
    closeAfterChoice_ = true;
  else
    closeEvent();
}

// Must be called while the option's effects run, since clickOption reads the flag right after them
// to decide whether to close.
void AdventureLogic::holdForCardChoice() {
  if (open_) choiceHeld_ = true;
}

void AdventureLogic::cardChoiceAnswered() {
  if (!choiceHeld_) return;
  choiceHeld_ = false;
  // Closes only if the dialogue had ended in the meantime; if it went on to another node, the
  // answer just lifts the hold.
  if (std::exchange(closeAfterChoice_, false)) closeEvent();
}

// Reads the first outcome without drawing, so showing a tip uses up none of the node's draws.
const EventEffectBaseVo* AdventureLogic::getTipEffect(const std::optional<std::vector<std::int32_t>>& effect) const {
  if (!effect || effect->size() < 2 || (*effect)[1] <= 0) return nullptr;
  const auto found = BaseData::EventEffectBaseMap.find((*effect)[1]);
  return found == BaseData::EventEffectBaseMap.end() ? nullptr : &found->second;
}

void AdventureLogic::closeEvent() { kestrel::ui::HideViewCmd(ModuleEnum::Adventure).execute(); }

void AdventureLogic::onClosed() {
  // Makes a repeated close harmless: the node is left at most once per event.
  if (!open_) return;
  open_ = false;
  choiceHeld_ = false;
  closeAfterChoice_ = false;
  AdventureModel& m = model();
  m.currentDialogueId = 0;
  m.optionEnabled = {};
  // The battle and treasure effects clear this flag, so closing the event does not leave the node
  // for them.
  if (!m.showLevelOnCloseView) return;
  // An upgrade the last option opened is still being picked; the rest site finishes the node.
  if (ModulesManager::rest && ModulesManager::rest->logic->isOpen()) return;
  ModulesManager::levels->logic->leaveNode();
}

}  // namespace modules::adventure
