#pragma once
// Elixirs: one-use items the hero carries in a bar of five slots, of which three can ever hold one,
// and drinks during a turn of a fight by playing them like a card. Kept under "Drug".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/battle/card_base_vo.h"
#include "frame/base_service.h"
#include "frame/event_data.h"
#include "frame/feature_module.h"
#include "platform/math.h"

namespace modules::drug {

class DrugModel {
 public:
  using Slot = std::shared_ptr<const CardBaseVo>;
  static constexpr std::size_t kSlotCount = 5;
  static constexpr std::int32_t kUsableSlotCount = 3;

  // The marker every empty slot holds: a record of ID -1 and defaults elsewhere; never stored.
  const Slot emptyDrag;
  // The slots: an elixir (a copy of its record), emptyDrag, or null for a slot that is never usable.
  std::vector<Slot> drugs;
  std::int32_t drugCellCount = kUsableSlotCount;  // stored and restored; nothing else reads it

  // The state of a new run: three empty slots, then two unusable ones.
  DrugModel();
  void reset();
  // The ID of every usable slot in order, -1 for an empty one.
  std::vector<std::int32_t> drugIDs() const;
  // The slot holds an elixir.
  bool holdsDrug(std::size_t slot) const;
};

struct DrugEvent {
  static constexpr const char* DrugDataChange = "DrugDataChange";  // none
};

class DrugLogic : public kestrel::ui::basic::BaseService {
 public:
  ~DrugLogic() override;

  // Records the elixir as ever obtained, then puts it into the first usable empty slot and
  // dispatches "DrugDataChange". False, placing nothing, when no slot is free or the card table
  // has no such item.
  bool addDrug(std::int32_t itemID);
  // The slot becomes empty; "DrugDataChange". A slot that is not usable stays as it is.
  void dropDrug(std::size_t opIndex);
  // During the player's turn only, plays the slot's elixir from its place on the screen. The slot
  // empties once the elixir was used: at once, or, when it must be aimed first, when the battle
  // screen reports the aimed play started. A play that was not aimed keeps the elixir.
  void useDrug(std::size_t opIndex, engine::Vector3 drugPos);

 private:
  struct AimedDrug {
    std::size_t slot;
    DrugModel::Slot drug;
  };
  std::optional<AimedDrug> aimed_;  // the elixir waiting for its target, if any

  void emptySlot(std::size_t slot);
  void onTargetArrowUseSuccess(kestrel::basic::EventData& event);
};

class DrugModule : public kestrel::ui::basic::ModelServiceModule<DrugModel, DrugLogic> {
 public:
  static constexpr const char* kStoreKey = "Drug";

  // Takes back the loot's way into the elixir bar.
  ~DrugModule() override;
  // Also lets the battle's loot put elixirs into the bar.
  void init() override;
  // {"drugs": [five slots: null, or every field of the card record, ID -1 when empty],
  //  "drugCellCount": n}
  void saveModel() override;
  // The new-run state, then the stored slots and count when "Drug" exists. A damaged text fails
  // with the key named and changes nothing.
  void loadModel() override;
  void clearModel() override;

 private:
  // The slots and the text last saved: records are immutable, so unchanged slots (the same records)
  // give the same text, and the run saves after every node.
  struct SavedText {
    std::vector<DrugModel::Slot> drugs;
    std::int32_t drugCellCount = -1;
    std::string text;
  };
  SavedText saved_;
};

}  // namespace modules::drug
