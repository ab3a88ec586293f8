/*
 * Ties the battle model and service to the rest of the game and runs the battle screen's side of a
 * fight. Setting up the module creates the model and service, then installs callbacks that point
 * at them in the battle loader, the language sources and the hero-hurt hooks; the destructor
 * empties those same places. The kill counts per card are written as JSON text and read back by a
 * strict reader. The panel listens for the fight's events, lets its view show the outcome if it
 * has one, and passes each step on to the screen contract.
 */
#include "battle/battle_module.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_screen_contract.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/json.h"
#include "platform/player_prefs.h"
#include "run/modules_extension.h"
#include "run/top_info_module.h"

namespace modules::battle {

namespace {
using Json = nlohmann::json;

// Puts the store key in front of each message, so a failed load names the entry that is at fault.
[[noreturn]] void damaged(const std::string& what) {
  throw std::runtime_error(std::string("the stored \"") + BattleModule::kStoreKey + "\" " + what);
}

std::map<std::int32_t, std::int32_t> readKillCounts(const std::string& text) {
  Json stored;
  try {
    stored = Json::parse(text);
  } catch (const Json::exception& e) {  // also a number too large for a double
    damaged(std::string("is not JSON: ") + e.what());
  }
  if (!stored.is_object()) damaged("is not a JSON object");
  std::map<std::int32_t, std::int32_t> counts;
  const auto member = stored.find("cardKilledCountDic");
  // A missing or null member counts as no kills yet, not as damage.
  if (member == stored.end() || member->is_null()) return counts;
  try {
    counts = engine::json::idCountsFromJson(*member);
  } catch (const std::runtime_error& e) {
    damaged(std::string("member \"cardKilledCountDic\" ") + e.what());
  }
  return counts;
}

bool inBattleTurn(const BattleModel& m) {
  return m.battleTurnState == BattleTurnState::MY_TURN || m.battleTurnState == BattleTurnState::ENEMY_TURN;
}
}  // namespace

BattleModule::~BattleModule() {
  // The installed callbacks hold bare pointers to the model and service, so they are cleared here,
  // before the base class is destroyed.
  LanguageSources& sources = MultiLanguageExtensions::sources();
  sources.thisTurnHeroHurtCount = nullptr;
  sources.cardKilledCount = nullptr;
  sources.thisTurnUsedAttackCard = nullptr;
  topinfo::TopInfoLogic::heroHurtHooks() = {};
  r3::shared::ModulesExtension::battleLoader() = nullptr;
}

void BattleModule::init() {
  // Has to come first: the pointers captured below are taken from the model and service it
  // creates.
  createModelAndService();
  RegPanel<BattlePanel>();

  BattleModel* m = model.get();
  BattleLogic* fights = logic.get();
  r3::shared::ModulesExtension::battleLoader() = [fights](std::int32_t evnetType, std::int32_t evnetParam) {
    fights->loadBattle(evnetType, evnetParam);
  };
  LanguageSources& sources = MultiLanguageExtensions::sources();
  sources.thisTurnHeroHurtCount = [m] { return m->thisTurnHeroHurtCount; };
  sources.cardKilledCount = [m](std::int32_t cardID) {
    // Uses find rather than indexing, so reading a description adds no empty entry to the counts
    // that are saved; an unknown card reads as 0.
    const auto found = m->cardKilledCountDic.find(cardID);
    return found != m->cardKilledCountDic.end() ? found->second : 0;
  };
  sources.thisTurnUsedAttackCard = [m] { return m->thisTurnUsedAttackCard(); };
  topinfo::TopInfoLogic::heroHurtHooks() = {
      .inBattleTurn = [m] { return inBattleTurn(*m); },
      .onHeroHurt =
          [m] {
            // Counted before the trigger, so a buff fired by this hurt already sees it in the
            // count.
            ++m->thisTurnHeroHurtCount;
            if (m->myState) m->myState->tryTriggerBuff(BuffTriggerType::ON_HURT);
          },
  };
}

void BattleModule::saveModel() {
  Json counts = Json::object();
  // JSON object keys are text, so the IDs are converted: a count of 3 for card 12 is stored as
  // {"cardKilledCountDic":{"12":3}}.
  for (const auto& [id, count] : model->cardKilledCountDic) counts[std::to_string(id)] = count;
  engine::PlayerPrefs::SetString(kStoreKey, Json{{"cardKilledCountDic", counts}}.dump());
}

void BattleModule::loadModel() {
  // Without a stored entry the model's counts stay as they are.
  if (engine::PlayerPrefs::HasKey(kStoreKey))
    model->cardKilledCountDic = engine::PlayerPrefs::ReadText(kStoreKey, readKillCounts);
}

void BattleModule::clearModel() { engine::PlayerPrefs::DeleteKey(kStoreKey); }

// One maker shared by all panels, created empty at the first call. It must be filled before a
// panel's Init, which reads it once.
std::function<BattlePanelScreen*(BattlePanel&)>& BattlePanel::viewMaker() {
  static std::function<BattlePanelScreen*(BattlePanel&)> maker;
  return maker;
}

void BattlePanel::Init() {
  if (viewMaker()) view_ = viewMaker()(*this);
  dispatcher->AddEventListener(BattleEvent::BattleFinish, kestrel::basic::Listener::of(this, &BattlePanel::onBattleFinish));
  dispatcher->AddEventListener(BattleEvent::ExitBattle, kestrel::basic::Listener::of(this, &BattlePanel::onExitBattle));
  // Announced after the listeners are in place, so a fight that reacts at once finds the panel
  // already listening.
  battle_screen::ready();
}

void BattlePanel::onBattleFinish(kestrel::basic::EventData& e) {
  const bool won = e.arg<bool>(0);
  // The view shows the outcome before the decision is handed on, since the flow that follows may
  // close the screen.
  if (view_) view_->showOutcome(won);
  battle_screen::decided(won);
}

void BattlePanel::onExitBattle(kestrel::basic::EventData&) { battle_screen::left(); }

void BattlePanel::Hide() {
  BasePanel<BattleModule>::Hide();
  // The battlefield goes after the panel has been hidden, and only while the battle module still
  // exists.
  if (ModulesManager::battle) ModulesManager::battle->logic->leaveBattlefield();
}

}  // namespace modules::battle
