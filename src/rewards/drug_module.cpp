/*
 * Runs the elixir bar: fills free slots, plays elixirs through the battle logic and stores the
 * slots between sessions. A slot's state is read from its pointer: null is unusable, the model's
 * emptyDrag is free and another record is an elixir. An elixir that needs a target takes two
 * steps: useDrug remembers it in aimed_ and listens once, then onTargetArrowUseSuccess empties the
 * slot. The logic announces its slot changes through dataChanged, while reset and loadModel change
 * the model without an event.
 */
#include "rewards/drug_module.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/drops/item_hooks.h"
#include "battle/model/card_inst_vo.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "rewards/drug/stored_drugs.h"
#include "run/passport_module.h"

namespace modules::drug {

namespace {
DrugModel& model() { return *ModulesManager::drug->model; }

DrugModel::Slot emptyMarker() {
  CardBaseVo empty;
  empty.ID = -1;
  return std::make_shared<const CardBaseVo>(std::move(empty));
}

void dataChanged() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(DrugEvent::DrugDataChange, kestrel::basic::Args{});
}

const char* const kTargetUsed = battle::BattleEvent::OnTargetArrowUseSuccess;
}  // namespace

// emptyDrag is initialised before the body runs, which matters because reset copies it into the
// slots.
DrugModel::DrugModel() : emptyDrag(emptyMarker()) { reset(); }

void DrugModel::reset() {
  drugCellCount = kUsableSlotCount;
  drugs.assign(kSlotCount, nullptr);
  // Slots 0 to 2 share the one marker, and slots 3 and 4 stay null.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kUsableSlotCount); ++i) drugs[i] = emptyDrag;
}

std::vector<std::int32_t> DrugModel::drugIDs() const {
  std::vector<std::int32_t> ids;
  for (const Slot& slot : drugs)
    if (slot) ids.push_back(slot->ID);
  return ids;
}

bool DrugModel::holdsDrug(std::size_t slot) const {
  return slot < drugs.size() && drugs[slot] && drugs[slot] != emptyDrag;
}

// An aimed play that was never reported leaves its one-time listener registered with this object,
// so it is removed before the object goes.
DrugLogic::~DrugLogic() {
  kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
      kTargetUsed, kestrel::basic::Listener::of(this, &DrugLogic::onTargetArrowUseSuccess));
}

bool DrugLogic::addDrug(std::int32_t itemID) {
  ModulesManager::passport->model->gotCards.insert(itemID);
  const auto record = BaseData::CardBaseMap.find(itemID);
  if (record == BaseData::CardBaseMap.end()) {
    engine::Log::error("elixir " + std::to_string(itemID) + " is not in the card table");
    return false;
  }
  DrugModel& m = model();
  for (DrugModel::Slot& slot : m.drugs) {
    // Null slots differ from the marker too and are passed over, so with three elixirs held the
    // loop ends and the result is false.
    if (slot != m.emptyDrag) continue;
    slot = std::make_shared<const CardBaseVo>(record->second);
    dataChanged();
    return true;
  }
  return false;
}

void DrugLogic::dropDrug(std::size_t opIndex) {
  if (opIndex >= model().drugs.size() || !model().drugs[opIndex]) return;
  emptySlot(opIndex);
}

void DrugLogic::useDrug(std::size_t opIndex, engine::Vector3 drugPos) {
  DrugModel& m = model();
  if (battle::battleModel().battleTurnState != battle::BattleTurnState::MY_TURN || !m.holdsDrug(opIndex)) return;
  // The copied pointer keeps the record alive through the play, even if the bar changes, and later
  // identifies the aimed elixir.
  const DrugModel::Slot drug = m.drugs[opIndex];
  bool useImmediate = true;
  battle::battleLogic().useCardForFight(battle::CardInstVo::create(*drug), drugPos, useImmediate);
  // Still true means the elixir was used up at once; false means it waits for a target and stays
  // in its slot until then.
  if (useImmediate) {
    emptySlot(opIndex);
    return;
  }
  aimed_ = AimedDrug{opIndex, drug};
  kestrel::basic::EventDispatcher::globalDispatcher().AddEventListenerOnce(
      kTargetUsed, kestrel::basic::Listener::of(this, &DrugLogic::onTargetArrowUseSuccess));
}

// Does no range check, so callers must first make sure that the slot exists and is usable.
void DrugLogic::emptySlot(std::size_t slot) {
  model().drugs[slot] = model().emptyDrag;
  dataChanged();
}

void DrugLogic::onTargetArrowUseSuccess(kestrel::basic::EventData& event) {
  // aimed_ is cleared whatever the event reports, so a failed aim keeps the elixir and cannot be
  // completed by a later event.
  const std::optional<AimedDrug> aimed = std::exchange(aimed_, std::nullopt);
  // The slot may have been emptied or refilled meanwhile; only the aimed elixir itself is used up.
  if (event.intVal == 1 && aimed && model().drugs.at(aimed->slot) == aimed->drug) emptySlot(aimed->slot);
}

// The hook captures a raw pointer to the logic, so it has to be cleared before the logic is
// destroyed.
DrugModule::~DrugModule() { battle::ItemHooks::instance().addDrug = nullptr; }

void DrugModule::init() {
  createModelAndService();
  battle::ItemHooks::instance().addDrug = [logic = logic.get()](std::int32_t itemID) { return logic->addDrug(itemID); };
}

void DrugModule::saveModel() {
  // Compares record pointers, not contents. Before the first save saved_ has no slots and a count
  // of -1, so the text is built then.
  const bool same = saved_.drugCellCount == model->drugCellCount &&
                    std::equal(saved_.drugs.begin(), saved_.drugs.end(), model->drugs.begin(), model->drugs.end());
  if (!same) saved_ = {{model->drugs.begin(), model->drugs.end()}, model->drugCellCount, storedDrugsText(*model)};
  // Written even when nothing changed, because clearModel deletes the key but leaves saved_
  // filled.
  engine::PlayerPrefs::SetString(kStoreKey, saved_.text);
}

void DrugModule::loadModel() {
  if (!engine::PlayerPrefs::HasKey(kStoreKey)) {
    model->reset();
    return;
  }
  // The model's own emptyDrag is passed in so that restored empty slots compare equal to it. The
  // model is assigned only after the whole text was read.
  StoredDrugs stored = engine::PlayerPrefs::ReadText(
      kStoreKey, [this](const std::string& text) { return readStoredDrugs(text, kStoreKey, model->emptyDrag); });
  model->drugs = std::move(stored.drugs);
  model->drugCellCount = stored.drugCellCount;
}

void DrugModule::clearModel() { engine::PlayerPrefs::DeleteKey(kStoreKey); }

}  // namespace modules::drug
