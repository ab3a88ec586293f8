/*
 * Applies the rules for changing the state of a run and turns that state into stored JSON and
 * back. The service methods work on the one shared model: they hold numbers within their limits,
 * write them, and dispatch an event where listeners need to redraw. Saving writes the model as one
 * JSON text, and loading runs that text through RunStateReader over the reset values. The service
 * needs a live model, because model() dereferences getUserData() without a test.
 */
#include "run/top_info_module.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"

namespace modules::topinfo {

namespace {
TopInfoModel& model() { return *r3::shared::ModulesExtension::getUserData(); }

// Sums of stored numbers and amounts from the tables are taken in 64 bits and held within their
// bounds, so no amount can overflow a value of the run.
std::int32_t within(std::int64_t value, std::int32_t low, std::int32_t high) {
  // The clamp works on the 64-bit value before the cast, so narrowing cannot change it. low must
  // not be above high.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
}
std::int32_t heldMoney(std::int64_t money) { return within(money, -TopInfoModel::kMoneyLimit, TopInfoModel::kMoneyLimit); }
std::int32_t heldAxis(std::int64_t axis) {
  return within(axis, -TopInfoModel::kPersonalityLimit, TopInfoModel::kPersonalityLimit);
}
// Only the floor of 0 and the 32-bit range are applied here; updateHP() then applies hpMax.
std::int32_t heldHP(std::int64_t hp) {
  return within(hp, 0, std::numeric_limits<std::int32_t>::max());
}

using Json = nlohmann::ordered_json;

// Empty lists and texts are stored as null.
template <class T>
Json orNull(const T& value) {
  return value.empty() ? Json(nullptr) : Json(value);
}

Json storedCounts(const std::map<std::int32_t, std::int32_t>& counts) {
  if (counts.empty()) return nullptr;
  Json object = Json::object();
  // JSON keys are text, so the ID is written as a string: card 7 obtained twice becomes {"7": 2}.
  for (const auto& [id, count] : counts) object[std::to_string(id)] = count;
  return object;
}

std::string storedRunState(const TopInfoModel& m) {
  // nlohmann reads a list of pairs that each begin with a string as an object, and ordered_json
  // keeps the members in this order.
  const Json stored = {{"name", orNull(m.name)},
                       {"hp", m.hp},
                       {"hpMax", m.hpMax},
                       {"money", m.money},
                       {"myCards", orNull(m.myCards)},
                       {"magicWeapons", orNull(m.magicWeapons)},
                       {"personality", m.personality},
                       {"roleJobID", m.roleJobID},
                       {"cardGetCountDic", storedCounts(m.cardGetCountDic)}};
  return stored.dump();
}

// Reads the members of a stored run state, naming the key and the member when one is damaged.
class RunStateReader {
 public:
  // key_ is set before the body runs because fail() puts it into the message when parsing goes
  // wrong.
  RunStateReader(const std::string& text, std::string key) : key_(std::move(key)) {
    try {
      stored_ = Json::parse(text);
    } catch (const Json::exception& e) {  // also a number too large for a double
      fail(std::string("is not JSON: ") + e.what());
    }
    if (!stored_.is_object()) fail("is not a JSON object");
  }

  // A missing member leaves value as the caller set it, which is how the reset values survive. An
  // explicit null counts as present and goes to number().
  void read(const char* member, std::int32_t& value) const {
    if (const Json* v = find(member)) value = number(*v, member);
  }
  // Entries are appended, so the caller passes an empty list. Null is what storedRunState() writes
  // for an empty list, so it adds nothing.
  void read(const char* member, std::vector<std::int32_t>& value) const {
    const Json* v = find(member);
    if (!v || v->is_null()) return;
    if (!v->is_array()) fail(member, "is not a list of numbers");
    for (const Json& entry : *v) value.push_back(number(entry, member));
  }
  // The length is checked before the first write, so two or four numbers fail without touching
  // value. Null fails too, unlike for the lists.
  void read(const char* member, std::array<std::int32_t, 3>& value) const {
    const Json* v = find(member);
    if (!v) return;
    if (!v->is_array() || v->size() != value.size()) fail(member, "is not three numbers");
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = number((*v)[i], member);
  }
  void read(const char* member, std::map<std::int32_t, std::int32_t>& value) const {
    const Json* v = find(member);
    if (!v || v->is_null()) return;
    try {
      // The conversion error is rethrown through fail(), which puts the key and the member in
      // front of it.
      value = engine::json::idCountsFromJson(*v);
    } catch (const std::runtime_error& e) {
      fail(member, e.what());
    }
  }

 private:
  // Returns a pointer into stored_, valid while the reader lives, or null when the member is
  // absent.
  const Json* find(const char* member) const {
    const auto found = stored_.find(member);
    return found != stored_.end() ? &*found : nullptr;
  }
  // fail() does not return, so the catch branch needs no value.
  std::int32_t number(const Json& v, const char* member) const {
    try {
      return engine::json::storedInt(v);
    } catch (const std::runtime_error& e) {
      fail(member, e.what());
    }
  }
  [[noreturn]] void fail(const char* member, const std::string& what) const {
    fail(std::string("member \"") + member + "\" " + what);
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("the stored \"" + key_ + "\" " + what);
  }

  std::string key_;
  Json stored_;
};

// The stored members over the reset values; the name is not taken back.
TopInfoModel readRunState(const std::string& text, const std::string& key) {
  const RunStateReader reader(text, key);
  // Starts from the member initialisers: a stored {"money": 50} gives 50 money, 0 HP, empty lists
  // and roleJobID -1.
  TopInfoModel m;
  reader.read("hpMax", m.hpMax);
  reader.read("hp", m.hp);
  reader.read("money", m.money);
  reader.read("myCards", m.myCards);
  reader.read("magicWeapons", m.magicWeapons);
  reader.read("personality", m.personality);
  reader.read("roleJobID", m.roleJobID);
  reader.read("cardGetCountDic", m.cardGetCountDic);
  return m;
}
}  // namespace

std::vector<std::string> TopInfoModel::personalityNames() {
  return MultiLanguageExtensions::getCurrentLanArray("txt_tips_20").value_or(std::vector<std::string>{});
}

std::string TopInfoModel::personalityName(int axis) const {
  const std::vector<std::string> names = personalityNames();
  // Positive names come first and the others follow three places later: axis 1 at 5 takes name 1,
  // at 0 or -5 name 4. An axis outside 0 to 2 makes at() throw.
  const std::size_t index =
      static_cast<std::size_t>(personality.at(static_cast<std::size_t>(axis)) > 0 ? axis : axis + 3);
  if (index < names.size()) return names[index];
  engine::Log::error("language key 'txt_tips_20' has no personality name " + std::to_string(index));
  return {};
}

std::vector<const CardBaseVo*> TopInfoModel::getMagicWeaponVos() const {
  std::vector<const CardBaseVo*> vos;
  for (const std::int32_t id : magicWeapons) {
    const auto found = BaseData::CardBaseMap.find(id);
    if (found == BaseData::CardBaseMap.end()) {
      engine::Log::error("magic weapon " + std::to_string(id) + " of the run is not in the card table");
      continue;
    }
    // The pointer leads into CardBaseMap and is no copy, so it holds only while that entry stays
    // in the table. An ID held twice gives two entries.
    vos.push_back(&found->second);
  }
  return vos;
}

std::function<void(TopInfoPanel&)>& TopInfoPanel::viewMaker() {
  // A static inside the function is built on the first call, so filling it does not depend on the
  // order in which source files initialise their globals.
  static std::function<void(TopInfoPanel&)> maker;
  return maker;
}

void TopInfoPanel::Init() {
  BasePanel::Init();
  // The maker has to be set before this runs, as Init does not wait for one set later.
  if (viewMaker()) viewMaker()(*this);
}

HeroHurtHooks& TopInfoLogic::heroHurtHooks() {
  static HeroHurtHooks hooks;
  return hooks;
}

void TopInfoLogic::dispatch(const char* eventType) { dispatcher->DispatchEvent(eventType, kestrel::basic::Args{}); }

void TopInfoLogic::updateName(const std::string& name) {
  model().name = name;
  dispatch(TopInfoEvent::UpdateName);
}

void TopInfoLogic::updateHP(std::int32_t hp, std::int32_t hpMax) {
  TopInfoModel& m = model();
  // The maximum is settled first because hp is bounded by the new one: updateHP(80, 60) gives 60
  // of 60, and updateHP(5, -3) gives 0 of 0.
  m.hpMax = std::max(0, hpMax);
  m.hp = std::min(std::max(0, hp), m.hpMax);
  dispatch(TopInfoEvent::UpdateHP);
}

void TopInfoLogic::addHP(std::int32_t n) {
  const HeroHurtHooks& hooks = heroHurtHooks();
  // The hook runs before the loss is applied, and model().hp is read again below, so a change of
  // HP made by the hook is kept in the sum. Healing and 0 do not call it.
  if (n < 0 && hooks.inBattleTurn && hooks.onHeroHurt && hooks.inBattleTurn()) hooks.onHeroHurt();
  updateHP(heldHP(std::int64_t{model().hp} + n), model().hpMax);
}

void TopInfoLogic::addHPMax(std::int32_t n) {
  // At 30 of 50, +10 gives 40 of 60. With -30 the hp argument stays 30, the maximum falls to 20,
  // and updateHP() cuts hp to 20.
  updateHP(heldHP(std::int64_t{model().hp} + std::max(0, n)), heldHP(std::int64_t{model().hpMax} + n));
}

bool TopInfoLogic::haveHP(std::int32_t n) const { return model().hp >= n; }
bool TopInfoLogic::haveHPMax(std::int32_t n) const { return model().hpMax >= n; }

void TopInfoLogic::updateMoney(std::int32_t money) {
  model().money = heldMoney(money);
  dispatch(TopInfoEvent::UpdateMoney);
}

// The sum is held before it becomes 32 bits again: 999,999,999 + 2,000,000,000 would not fit, and
// ends at 999,999,999.
void TopInfoLogic::addMoney(std::int32_t n) { updateMoney(heldMoney(std::int64_t{model().money} + n)); }

void TopInfoLogic::lostMoney(std::int32_t n) {
  // With 30 held, losing 50 leaves 0.
  updateMoney(heldMoney(std::max<std::int64_t>(0, std::int64_t{model().money} - n)));
}

bool TopInfoLogic::costMoney(std::int32_t n) {
  // With 100 held, paying 100 leaves 0, while paying 101 returns false and sends no event.
  if (model().money < n) return false;
  updateMoney(heldMoney(std::int64_t{model().money} - n));
  return true;
}

bool TopInfoLogic::haveMoney(std::int32_t n) const { return model().money >= n; }

void TopInfoLogic::addCard(std::int32_t cardID) {
  model().myCards.push_back(cardID);
  ModulesManager::passport->model->gotCards.insert(cardID);
  addCardGetCount(cardID);
}

void TopInfoLogic::removeCard(std::int32_t cardID, bool dispachRemoveEvent) {
  std::vector<std::int32_t>& cards = model().myCards;
  const auto found = std::find(cards.begin(), cards.end(), cardID);
  if (found != cards.end()) cards.erase(found);
  // The event does not depend on a copy having been found. The times-obtained count and gotCards
  // keep the card after its removal.
  if (dispachRemoveEvent) dispatcher->DispatchEvent(TopInfoEvent::CardDelete, cardID);
}

// A card not yet counted starts at 0 through operator[], so its first count is 1.
void TopInfoLogic::addCardGetCount(std::int32_t cardID) { ++model().cardGetCountDic[cardID]; }

std::int32_t TopInfoLogic::getCardGetCount(std::int32_t cardID) const {
  const auto& counts = model().cardGetCountDic;
  // find() is used because operator[] would add a zero entry, which would then be saved with the
  // run.
  const auto found = counts.find(cardID);
  return found != counts.end() ? found->second : 0;
}

void TopInfoLogic::updatePersonality(const std::array<std::int32_t, 3>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) model().personality[i] = heldAxis(values[i]);
  dispatcher->DispatchEvent(TopInfoEvent::UpdatePerspnality, kestrel::basic::Args{values});
}

void TopInfoLogic::addPersonality(const std::array<std::int32_t, 3>& values) {
  std::array<std::int32_t, 3>& axes = model().personality;
  // Listeners get the change as passed, even when the limit cuts it: 99,990 + 20 stores 99,999
  // while the event carries 20.
  for (std::size_t i = 0; i < axes.size(); ++i) axes[i] = heldAxis(std::int64_t{axes[i]} + values[i]);
  dispatcher->DispatchEvent(TopInfoEvent::UpdatePerspnality, kestrel::basic::Args{values});
}

// The lambda set in init() holds a raw pointer to the model. This body runs before the base class
// destroys its members, so the lambda is gone before the model is.
TopInfoModule::~TopInfoModule() { MultiLanguageExtensions::sources().roleJobID = nullptr; }

void TopInfoModule::init() {
  // Has to come first: the lambda below takes model.get().
  createModelAndService();
  RegPanel<TopInfoPanel>();
  MultiLanguageExtensions::sources().roleJobID = [m = model.get()] { return m->roleJobID; };
}

// Changes made through the service stay in memory until this is called.
void TopInfoModule::saveModel() { engine::PlayerPrefs::SetString(kStoreKey, storedRunState(*model)); }

void TopInfoModule::reset() {
  model->hp = model->hpMax = 0;
  // Money goes through the service so that UpdateMoney is dispatched; the other fields are
  // assigned without an event. The name is left as it is.
  logic->updateMoney(0);
  model->myCards.clear();
  model->magicWeapons.clear();
  model->personality = {0, 0, 0};
  model->roleJobID = -1;
  model->cardGetCountDic.clear();
}

TopInfoModel TopInfoModule::storedRun() {
  if (!engine::PlayerPrefs::HasKey(kStoreKey)) return {};
  return engine::PlayerPrefs::ReadText(kStoreKey, [](const std::string& text) { return readRunState(text, kStoreKey); });
}

void TopInfoModule::loadModel() {
  reset();
  if (!engine::PlayerPrefs::HasKey(kStoreKey)) return;
  // The text is read in full into a separate object before the first field is copied, so a failure
  // halfway cannot mix stored and reset values.
  const TopInfoModel stored = storedRun();
  model->hpMax = stored.hpMax;
  model->hp = stored.hp;
  logic->updateMoney(stored.money);
  model->myCards = stored.myCards;
  model->magicWeapons = stored.magicWeapons;
  model->personality = stored.personality;
  model->roleJobID = stored.roleJobID;
  model->cardGetCountDic = stored.cardGetCountDic;
}

void TopInfoModule::clearModel() { engine::PlayerPrefs::DeleteKey(kStoreKey); }

}  // namespace modules::topinfo
