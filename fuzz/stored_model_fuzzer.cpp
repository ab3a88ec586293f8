// One module's stored model over any stored values: a fresh store holds the input as the values of
// the module's keys, then the module loads it as at start-up. A damaged value must be an error
// that names its key, and no stored text may be lost: what the key no longer holds is kept aside;
// a model that loaded must save what it loaded, so a second load and save give the same values.
// The build makes one fuzzer per model, naming it in CLOUDPEAK_STORED_MODEL.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/battle_module.h"
#include "frame/modules_manager.h"
#include "fuzz_game.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "rewards/drug_module.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "run/top_info_module.h"

namespace {

using kestrel::ui::basic::BaseModule;
using engine::PlayerPrefs;

struct StoredModel {
  std::string_view name;
  BaseModule* (*module)();
  std::vector<const char*> keys;  // the keys the module stores, in the order the input gives them
};

const StoredModel& fuzzedModel() {
  using namespace modules;
  static const StoredModel models[] = {
      {"top_info", []() -> BaseModule* { return ModulesManager::topInfo; }, {topinfo::TopInfoModule::kStoreKey}},
      {"levels",
       []() -> BaseModule* { return ModulesManager::levels; },
       {levels::LevelsModule::kLevelsKey, levels::LevelsModule::kBossKey, levels::LevelsModule::kNodeXKey,
        levels::LevelsModule::kNodeYKey, levels::LevelsModule::kChapterKey}},
      {"kill_counts", []() -> BaseModule* { return ModulesManager::battle; }, {battle::BattleModule::kStoreKey}},
      {"settings", []() -> BaseModule* { return ModulesManager::setting; }, {setting::SettingModule::kStoreKey}},
      {"elixirs", []() -> BaseModule* { return ModulesManager::drug; }, {drug::DrugModule::kStoreKey}},
      {"passport",
       []() -> BaseModule* { return ModulesManager::passport; },
       {passport::PassportModule::kGotCardsKey, passport::PassportModule::kClearedRolesKey}},
  };
  for (const StoredModel& model : models)
    if (model.name == CLOUDPEAK_STORED_MODEL) return model;
  fuzzing::fault("no stored model '" CLOUDPEAK_STORED_MODEL "'");
}

using Stored = std::variant<std::monostate, int, std::string>;  // absent, SetInt, SetString

// The input split at newlines, one piece per key, the last key taking the rest; keys past the
// input's pieces stay absent. A piece that is a whole number in int range is stored as SetInt
// stores one.
std::vector<Stored> valuesOf(std::string_view input, std::size_t keyCount) {
  std::vector<Stored> values(keyCount);
  for (std::size_t i = 0; i < keyCount && input.data(); ++i) {
    const std::size_t end = i + 1 == keyCount ? std::string_view::npos : input.find('\n');
    const std::string_view piece = input.substr(0, end);
    int number = 0;
    const auto [at, problem] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (problem == std::errc{} && at == piece.data() + piece.size() && !piece.empty())
      values[i] = number;
    else
      values[i] = std::string(piece);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  return values;
}

// The keys a refused value of `key` is kept aside under: "<key>.damaged", "<key>.damaged.2", ...
// as far as the store holds them.
std::vector<std::string> keptAside(const char* key) {
  std::vector<std::string> asides;
  std::string aside = std::string(key) + ".damaged";
  while (PlayerPrefs::HasKey(aside)) {
    asides.push_back(aside);
    aside = std::string(key) + ".damaged." + std::to_string(asides.size() + 1);
  }
  return asides;
}

// The key holds a value still, or one of its keys aside holds `text`.
bool keptSomewhere(const char* key, const std::string& text) {
  if (PlayerPrefs::HasKey(key)) return true;
  const auto asides = keptAside(key);
  return std::any_of(asides.begin(), asides.end(),
                     [&text](const std::string& aside) { return PlayerPrefs::GetString(aside) == text; });
}

// Puts `value` under `key`, with nothing kept aside for it by an earlier input.
void store(const char* key, const Stored& value) {
  for (const std::string& aside : keptAside(key)) PlayerPrefs::DeleteKey(aside);
  PlayerPrefs::DeleteKey(key);
  if (const int* number = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *number);
  if (const std::string* text = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *text);
}

std::vector<Stored> readBack(const StoredModel& model) {
  std::vector<Stored> values;
  for (const char* key : model.keys) {
    if (!PlayerPrefs::HasKey(key))
      values.emplace_back();
    else if (const std::string text = PlayerPrefs::GetString(key, "\x01"); text != "\x01")
      values.emplace_back(text);
    else
      values.emplace_back(PlayerPrefs::GetInt(key));
  }
  return values;
}

bool namesAKey(const StoredModel& model, std::string_view message) {
  return std::any_of(model.keys.begin(), model.keys.end(),
                     [message](const char* key) { return message.find(key) != std::string_view::npos; });
}

// Loads, then saves; false when the load refused the stored values.
bool loadAndSave(const StoredModel& model) {
  BaseModule& module = *model.module();
  try {
    module.loadModel();
  } catch (const std::exception& e) {
    if (!namesAKey(model, e.what())) fuzzing::fault(std::string("a load error that names no key: ") + e.what());
    return false;
  }
  module.saveModel();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = fuzzing::FuzzGame::instance();
  static const StoredModel& model = [&game]() -> const StoredModel& {
    game.loadGameTables();
    engine::Log::Capture quiet;
    ModulesManager::init();
    return fuzzedModel();
  }();
  const auto values = valuesOf({reinterpret_cast<const char*>(data), size}, model.keys.size());
  for (std::size_t i = 0; i < values.size(); ++i) store(model.keys[i], values[i]);
  engine::Log::Capture quiet;
  const bool loaded = loadAndSave(model);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (const std::string* text = std::get_if<std::string>(&values[i]); text && !keptSomewhere(model.keys[i], *text))
      fuzzing::fault(std::string("the stored \"") + model.keys[i] + "\" is lost");
  if (!loaded) return 0;
  const auto saved = readBack(model);
  if (!loadAndSave(model)) fuzzing::fault("the model does not load what it saved");
  if (readBack(model) != saved) fuzzing::fault("a second load and save changed the stored values");
  return 0;
}
