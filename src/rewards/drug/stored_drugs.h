#pragma once
// The stored form of the elixir bar: the five slots (null when unusable, else every field of the
// card record, ID -1 when empty) and the usable-slot count.
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/drug_module.h"

namespace modules::drug {

struct StoredDrugs {
  std::vector<DrugModel::Slot> drugs;
  std::int32_t drugCellCount = DrugModel::kUsableSlotCount;
};

std::string storedDrugsText(const DrugModel& model);
// Reads a stored text; empty slots become `emptyDrag`. Throws std::runtime_error naming the key,
// and the slot and member, when the text is damaged.
StoredDrugs readStoredDrugs(const std::string& text, const std::string& key, const DrugModel::Slot& emptyDrag);

}  // namespace modules::drug
