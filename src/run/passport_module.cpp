/*
 * Keeps the progress that outlives a run and starts, enters or sets aside runs. A new run is
 * written into the shared run state by createRole, which saves every module and announces the
 * role; loginRole then opens the screens. Finished map nodes arrive as events and add the role to
 * the cleared ones after the last chapter, which in turn feeds isLockedJob. The two progress sets
 * travel through the store as JSON arrays.
 */
#include "run/passport_module.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/utf8.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/passport/stored_run_check.h"
#include "run/top_info_module.h"

namespace modules::passport {

using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

namespace {
PassportModel& model() { return *ModulesManager::passport->model; }

// A set is sorted and free of duplicates, so the IDs 3, 1, 3 are stored as [1,3].
void storeSet(const char* key, const std::set<std::int32_t>& ids) {
  engine::PlayerPrefs::SetString(key, nlohmann::json(ids).dump());
}

// A missing key leaves the set as it was, so loadModel empties it beforehand. The entries are
// gathered in a set of their own, and a bad entry throws before anything is assigned to the
// target.
void loadSet(const char* key, std::set<std::int32_t>& ids) {
  if (!engine::PlayerPrefs::HasKey(key)) return;
  ids = engine::PlayerPrefs::ReadText(key, [key](const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no array
    // and so fails the check below with the key's name.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    const std::string where = std::string("the stored \"") + key + "\"";
    if (!stored.is_array()) throw std::runtime_error(where + " is not an array of whole numbers");
    std::set<std::int32_t> read;
    for (const nlohmann::json& id : stored) {
      try {
        read.insert(engine::json::storedInt(id));
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(where + " is not an array of whole numbers: its entry " + e.what());
      }
    }
    return read;
  });
}

void joinGotCards(const std::optional<std::vector<std::int32_t>>& ids) {
  if (ids) model().gotCards.insert(ids->begin(), ids->end());
}
}  // namespace

bool PassportModel::hasRole() { return engine::PlayerPrefs::HasKey(topinfo::TopInfoModule::kStoreKey); }

// Takes back the listener that init added; otherwise a finished node would call into a destroyed
// object.
PassportLogic::~PassportLogic() {
  dispatcher->RemoveEventListener(levels::LevelsEvent::FinishLevelNode,
                                  Listener::of(this, &PassportLogic::onFinishLevelNode));
}

void PassportLogic::init() {
  dispatcher->AddEventListener(levels::LevelsEvent::FinishLevelNode,
                               Listener::of(this, &PassportLogic::onFinishLevelNode));
  runEnd.listen();
}

bool PassportLogic::isLockedJob(std::int32_t jobID) const {
  const auto found = BaseData::RoleBaseMap.find(jobID);
  if (found == BaseData::RoleBaseMap.end()) return true;
  const RoleBaseVo& role = found->second;
  const std::vector<std::int32_t> values = role.unlockValue.value_or(std::vector<std::int32_t>{});
  const std::set<std::int32_t>& cleared = model().stageClearedRoles;
  switch (role.unlockType) {
    case RoleUnlockType::OPEN:
      return false;
    // With no roles listed the condition holds for all of them, so the role is open. The count
    // below treats an empty list the other way.
    case RoleUnlockType::ROLES_CLEARED:
      return !std::all_of(values.begin(), values.end(), [&](std::int32_t id) { return cleared.contains(id); });
    // With an unlock value of 3 and two cleared roles, 2 < 3 keeps the role locked; the third
    // different role opens it. The cast keeps the comparison signed, so a negative value is not
    // taken for a huge one.
    case RoleUnlockType::ROLE_COUNT_CLEARED:
      // A role without a count to reach stays locked rather than opening by accident.
      return values.empty() || static_cast<std::int64_t>(cleared.size()) < values.front();
    default:
      return true;
  }
}

// The role is looked up before anything changes, so an unknown ID leaves the present run
// untouched. The run state is overwritten in place, deck and magic weapons being replaced and not
// extended.
void PassportLogic::createRole(std::int32_t selRoleID, const std::array<std::int32_t, 3>& personality) {
  const auto found = BaseData::RoleBaseMap.find(selRoleID);
  if (found == BaseData::RoleBaseMap.end())
    throw std::runtime_error("createRole: role " + std::to_string(selRoleID) + " is not in the role table");
  const RoleBaseVo& role = found->second;
  topinfo::TopInfoModel& run = *r3::shared::ModulesExtension::getUserData();
  topinfo::TopInfoLogic& runLogic = *r3::shared::ModulesExtension::getUserLogic();

  runSetAside_ = false;
  run.myCards = role.card.value_or(std::vector<std::int32_t>{});
  joinGotCards(role.card);
  run.roleJobID = role.ID;
  run.magicWeapons = role.magicWeapon.value_or(std::vector<std::int32_t>{});
  joinGotCards(role.magicWeapon);
  run.cardGetCountDic.clear();  // the starting cards are not counted as obtained
  runLogic.updatePersonality(personality);
  runLogic.updateMoney(role.InitialCoin);
  // The same value goes in for both HP arguments, so the hero starts at full health.
  runLogic.updateHP(role.propSn, role.propSn);
  // Saved before the event goes out, so listeners already find the new run in the store.
  ModulesManager::saveModel();
  dispatcher->DispatchEvent(PassportEvent::EVENT_ROLE_UPDATE, kestrel::basic::Args{});
}

// Only plain spaces are trimmed, and those inside the name stay: "  Li Bai " has its first letter
// at 2 and its last at 7, which keeps 6 bytes, "Li Bai". A name of spaces alone becomes empty;
// without that test substr would throw. This changes the model alone, so call it before
// createRole, whose save then stores the name.
void PassportLogic::namePerson(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  const std::size_t last = name.find_last_not_of(' ');
  name = first == std::string_view::npos ? std::string_view{} : name.substr(first, last - first + 1);
  model().streamPersonName = engine::utf8Prefix(name, kMaxPersonName);
}

void PassportLogic::loginRole() {
  kestrel::ui::ShowViewCmd(ModuleEnum::Levels).execute();
  kestrel::ui::ShowViewCmd(ModuleEnum::TopInfo).execute();
  kestrel::ui::ShowViewCmd(ModuleEnum::MagicWeapon).execute();
  dispatcher->DispatchEvent(PassportEvent::EVENT_LOGIN, kestrel::basic::Args{});
}

// The order matters: the values are copied while they still exist, then the stored run is cleared,
// then the modules are reloaded so that memory matches the store. The flag stays set until
// createRole starts a new run.
bool PassportLogic::setAsideDamagedRun() {
  const std::optional<std::string> problem = storedRunProblem();
  if (!problem) return false;
  engine::Log::error("the stored run is set aside: " + *problem);
  for (const char* key : {topinfo::TopInfoModule::kStoreKey, levels::LevelsModule::kLevelsKey,
                          levels::LevelsModule::kBossKey, levels::LevelsModule::kNodeXKey,
                          levels::LevelsModule::kNodeYKey, levels::LevelsModule::kChapterKey})
    engine::PlayerPrefs::KeepAside(key);
  ModulesManager::cleaModel();
  ModulesManager::loadModel();
  runSetAside_ = true;
  return true;
}

// Returns early for every node before the end of the last chapter. Clearing again with the same
// role changes nothing in the set. Just this module is saved, so recording the progress does not
// write the run state.
void PassportLogic::onFinishLevelNode(kestrel::basic::EventData&) {
  if (!ModulesManager::levels->logic->allChaptersCleared()) return;
  model().stageClearedRoles.insert(r3::shared::ModulesExtension::getUserData()->roleJobID);
  ModulesManager::passport->saveModel();
  engine::PlayerPrefs::Save();
}

void PassportModule::init() {
  createModelAndService();
  RegPanel<PassportPanel>();
}

void PassportModule::saveModel() {
  storeSet(kGotCardsKey, model->gotCards);
  storeSet(kClearedRolesKey, model->stageClearedRoles);
  engine::PlayerPrefs::SetString(kPersonNameKey, model->streamPersonName);
}

// Both sets are emptied first because loadSet skips missing keys, and old progress would otherwise
// survive a reload. If the first stored text fails, both sets are left empty and the name keeps
// its old value.
void PassportModule::loadModel() {
  model->gotCards.clear();
  model->stageClearedRoles.clear();
  loadSet(kGotCardsKey, model->gotCards);
  loadSet(kClearedRolesKey, model->stageClearedRoles);
  model->streamPersonName = engine::PlayerPrefs::GetString(kPersonNameKey);
}

}  // namespace modules::passport
