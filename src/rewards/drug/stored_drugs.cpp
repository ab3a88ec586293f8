/*
 * Turns the elixir bar into JSON text and back, with the card record's own columns() naming the
 * fields in both directions. Writing runs ColumnJson over a copy of each record, and reading runs
 * SlotReader over a default one. Malformed text ends in a std::runtime_error that names the key.
 * The result is built up in a separate StoredDrugs, so a throw leaves the caller's model as it
 * was.
 */
#include "rewards/drug/stored_drugs.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "data/table_compiler_columns.h"
#include "platform/json.h"

namespace modules::drug {

namespace {
using Json = nlohmann::ordered_json;

// Must match the ID that the model's empty marker carries, because reading recognises an empty
// slot by it.
constexpr std::int32_t kEmptyID = -1;

[[noreturn]] void damaged(const std::string& key, const std::string& what) {
  throw std::runtime_error("the stored \"" + key + "\" " + what);
}

// Fills a card record from a stored slot; members the slot lacks keep their defaults.
class SlotReader {
 public:
  // The slot is kept by reference, so the parsed JSON must outlive the reader.
  SlotReader(const Json& slot, std::string where) : slot_(slot), where_(std::move(where)) {}

  // columns() calls the reader with each name and field, and the field's type selects the
  // overload.
  void operator()(std::string_view name, std::int32_t& field) const {
    if (const Json* v = find(name)) field = number(*v, name);
  }
  void operator()(std::string_view name, std::string& field) const {
    const Json* v = find(name);
    if (!v) return;
    if (!v->is_string()) fail(name, "holds " + v->dump() + ", not a text");
    field = v->get<std::string>();
  }
  // Three cases differ here: an absent member keeps the default, a stored null clears the list,
  // and an array replaces it. The values are gathered in a local vector first, so a bad entry
  // throws before the field is touched.
  void operator()(std::string_view name, std::optional<std::vector<std::int32_t>>& field) const {
    const Json* v = find(name);
    if (!v) return;
    if (v->is_null()) {
      field.reset();
      return;
    }
    if (!v->is_array()) fail(name, "holds " + v->dump() + ", not a list of numbers");
    std::vector<std::int32_t> values;
    for (const Json& entry : *v) values.push_back(number(entry, name));
    field = std::move(values);
  }

 private:
  const Json* find(std::string_view name) const {
    const auto found = slot_.find(name);
    return found != slot_.end() ? &*found : nullptr;
  }
  std::int32_t number(const Json& v, std::string_view name) const {
    try {
      return engine::json::storedInt(v);
    } catch (const std::runtime_error& e) {
      // Rethrows with the slot and member added, since storedInt knows only the value. fail never
      // returns, so no value is needed after it.
      fail(name, e.what());
    }
  }
  [[noreturn]] void fail(std::string_view name, const std::string& what) const {
    throw std::runtime_error(where_ + " member \"" + std::string(name) + "\" " + what);
  }

  const Json& slot_;
  std::string where_;
};
}  // namespace

std::string storedDrugsText(const DrugModel& model) {
  Json slots = Json::array();
  for (const DrugModel::Slot& slot : model.drugs) {
    if (!slot) {
      // The null holds the slot's place: reading requires exactly kSlotCount entries and goes by
      // position.
      slots.push_back(nullptr);
      continue;
    }
    // The slot's record is const and shared, so columns() runs on a copy.
    CardBaseVo record = *slot;
    ColumnJson json;
    record.columns(json);
    slots.push_back(std::move(json.object));
  }
  return Json{{"drugs", std::move(slots)}, {"drugCellCount", model.drugCellCount}}.dump();
}

StoredDrugs readStoredDrugs(const std::string& text, const std::string& key, const DrugModel::Slot& emptyDrag) {
  Json stored;
  try {
    stored = Json::parse(text);
  } catch (const Json::exception& e) {  // also a number too large for a double
    damaged(key, std::string("is not JSON: ") + e.what());
  }
  if (!stored.is_object()) damaged(key, "is not a JSON object");
  StoredDrugs read;
  // A missing count keeps the default of kUsableSlotCount, whereas a missing slot list below is an
  // error.
  if (const auto count = stored.find("drugCellCount"); count != stored.end()) {
    try {
      read.drugCellCount = engine::json::storedInt(*count);
    } catch (const std::runtime_error& e) {
      damaged(key, std::string("member \"drugCellCount\" ") + e.what());
    }
  }
  const auto slots = stored.find("drugs");
  if (slots == stored.end() || !slots->is_array() || slots->size() != DrugModel::kSlotCount)
    damaged(key, "member \"drugs\" is not a list of " + std::to_string(DrugModel::kSlotCount) + " slots");
  for (std::size_t i = 0; i < slots->size(); ++i) {
    const Json& slot = (*slots)[i];
    if (slot.is_null()) {
      read.drugs.push_back(nullptr);
      continue;
    }
    const std::string where = "the stored \"" + key + "\" slot " + std::to_string(i);
    if (!slot.is_object()) throw std::runtime_error(where + " is neither null nor a card record");
    CardBaseVo record;
    SlotReader reader(slot, where);
    record.columns(reader);
    // An empty slot has to become the very emptyDrag pointer, because the model compares pointers
    // and not IDs. A fresh record with ID -1 would pass for an elixir in holdsDrug and would never
    // be filled by addDrug.
    read.drugs.push_back(record.ID == kEmptyID ? emptyDrag : std::make_shared<const CardBaseVo>(std::move(record)));
  }
  return read;
}

}  // namespace modules::drug
