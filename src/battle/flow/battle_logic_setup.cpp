// Setting a fight up, the service's listeners, victory and the decided fight.
#include <any>
#include <exception>
#include <optional>
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "battle/battle_presentation.h"
#include "data/base_data.h"
#include "data/random_utils.h"
#include "frame/asset_bundle_manager.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/template.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;
using kestrel::basic::EventData;
using kestrel::basic::Listener;

constexpr const char* kPack = "battle.abd";
constexpr const char* kSceneTemplate = "battle";
// Bounds the search for an unused map in chooseBattleMap.
constexpr int kMapDraws = 1000;
constexpr float kRolesInitSeconds = 1.5f;
constexpr float kDecideSeconds = 2.0f;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// The fight's panel announces itself once; the scene is loaded after it.
std::string panelInitEvent() { return "InitPanel" + std::to_string(ModuleEnum::Battle); }

// Builds the battle scene once its pack is loaded, and starts the fight 1.5 s later.
void onSceneLoaded(const std::shared_ptr<engine::Pack>& pack) {
  // Loading takes time, and the battle module may be gone when the pack arrives.
  if (!ModulesManager::battle) return;
  if (!pack) {
    engine::Log::error(std::string("the fight cannot start: the pack ") + kPack + " could not be loaded");
    return;
  }
  try {
    engine::PackResolver assets = ModulesManager::uiResolver(pack);
    engine::GameObject* scene = engine::instantiateTemplate(kSceneTemplate, assets);
    battlePresentation().showBattlefield(*scene);
    // Kept so that leaveBattlefield can take this scene down before the next fight is loaded.
    battleLogic().battlefield = scene;
  } catch (const std::exception& e) {
    engine::Log::error(std::string("the fight cannot start: template \"") + kSceneTemplate + "\" of " + kPack + ": " +
                       e.what());
    return;
  }
  BattleModel& model = battleModel();
  // A won fight leaves this true, and executeAttack would then not start another hero's turn.
  model.allEnmDead = false;
  events().DispatchEvent(BattleEvent::BattleStart, Args{});
  model.battleTurnState = BattleTurnState::STARTING;
  battleLogic().routines.delayApply(kRolesInitSeconds, [] {
    if (!ModulesManager::battle) return;
    events().DispatchEvent(BattleEvent::BattleStartAfterRolesInit, Args{});
    battleLogic().heroActTurn();
  });
}
}  // namespace

BattleLogic::BattleLogic() = default;

// A listener is taken off by the same object and method it was added with, so this list has to
// match init. The panel listener comes from loadBattle instead and may still be waiting if the
// panel did not announce itself.
BattleLogic::~BattleLogic() {
  if (!listening_) return;
  auto& global = events();
  global.RemoveEventListener(topinfo::TopInfoEvent::UpdateHP, Listener::of(this, &BattleLogic::onUpdateHP));
  global.RemoveEventListener(BattleEvent::MyTurnStart, Listener::of(this, &BattleLogic::onMyTurnStart));
  global.RemoveEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &BattleLogic::tallyHurt));
  global.RemoveEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &BattleLogic::onRoleHurt));
  global.RemoveEventListener(BattleEvent::OnBuffAdded, Listener::of(this, &BattleLogic::onBuffAdded));
  global.RemoveEventListener(BattleEvent::AttackTarget, Listener::of(this, &BattleLogic::onAttackTarget));
  global.RemoveEventListener(BattleEvent::BattleFinish, Listener::of(this, &BattleLogic::BattleFinish));
  global.RemoveEventListener(panelInitEvent(), Listener::of(this, &BattleLogic::onPanelInit));
}

// Has to run before the service can react to the fight. listening_ tells the destructor that there
// is something to take off; a service that was not initialised leaves the dispatcher alone.
void BattleLogic::init() {
  auto& global = events();
  global.AddEventListener(topinfo::TopInfoEvent::UpdateHP, Listener::of(this, &BattleLogic::onUpdateHP));
  global.AddEventListener(BattleEvent::MyTurnStart, Listener::of(this, &BattleLogic::onMyTurnStart));
  global.AddEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &BattleLogic::tallyHurt));
  global.AddEventListener(BattleEvent::OnRoleHurt, Listener::of(this, &BattleLogic::onRoleHurt));
  global.AddEventListener(BattleEvent::OnBuffAdded, Listener::of(this, &BattleLogic::onBuffAdded));
  global.AddEventListener(BattleEvent::AttackTarget, Listener::of(this, &BattleLogic::onAttackTarget));
  global.AddEventListener(BattleEvent::BattleFinish, Listener::of(this, &BattleLogic::BattleFinish));
  listening_ = true;
}

// Prepares a fight in order: the old scene goes, the piles are rebuilt from the deck, the panel is
// asked for, then the map and a new hero are set. The scene follows later through onPanelInit and
// onSceneLoaded, which starts the first turn. evnetParam is the map group; the type is not used.
void BattleLogic::loadBattle(std::int32_t /*evnetType*/, std::int32_t evnetParam) {
  leaveBattlefield();
  refreshDrawcard();
  // Heard before the panel is asked for: a panel whose packs are loaded announces itself at once.
  events().AddEventListener(panelInitEvent(), Listener::of(this, &BattleLogic::onPanelInit));
  kestrel::ui::ShowViewCmd(ModuleEnum::Battle).execute();
  chooseBattleMap(evnetParam);
  InitBattle();
}

void BattleLogic::onPanelInit(EventData&) {
  // Taken off at the first call, so a later announcement of the panel does not load the scene a
  // second time.
  events().RemoveEventListener(panelInitEvent(), Listener::of(this, &BattleLogic::onPanelInit));
  routines.start(kestrel::basic::AssetBundleManager::load(kPack, nullptr, onSceneLoaded));
}

// Picks a random map of the group, preferring one not yet in usedMapID. An unknown or empty group
// throws, since there is nothing to draw from.
void BattleLogic::chooseBattleMap(std::int32_t group) {
  BattleModel& model = battleModel();
  const auto found = BaseData::BattleMapBaseMap.find(group);
  if (found == BaseData::BattleMapBaseMap.end() || found->second.empty())
    throw std::runtime_error("battle map group " + std::to_string(group) + " is not in the battle map table");
  const std::vector<BattleMapBaseVo>& maps = found->second;
  std::int32_t index = 0;
  for (int draw = 0; draw < kMapDraws; ++draw) {
    index = engine::Random::Range(0, static_cast<int>(maps.size()));
    // Map 2 of group 3 is remembered as 302, so keys of different groups stay apart as long as a
    // group has at most 100 maps. insert reports false for a used map and the draw repeats; when
    // all are used, the loop runs out and the last draw is taken, so maps repeat.
    if (model.usedMapID.insert(group * 100 + index).second) break;
  }
  // Points into the table's own list, so the table must stay unchanged while the map is in use.
  model.currentMapVo = &maps[static_cast<std::size_t>(index)];
}

void BattleLogic::leaveBattlefield() {
  if (battlefield) battlePresentation().leaveBattlefield(*battlefield);
  // Cleared so that a second call does not take the same scene down again.
  battlefield = {};
}

void BattleLogic::InitBattle() { battleModel().myState = std::make_shared<HeroLogic>(); }

// Empties all four piles and rebuilds the draw pile from the run's deck. Every id gets its own
// instance, so two copies of a card can change independently during the fight. An id without a
// record throws.
void BattleLogic::refreshDrawcard() {
  BattleModel& model = battleModel();
  model.drawcardList.clear();
  model.discardList.clear();
  model.consumptionList.clear();
  model.myCurrentCardList.clear();
  for (const std::int32_t id : r3::shared::ModulesExtension::getUserData()->myCards) {
    const auto card = BaseData::CardBaseMap.find(id);
    if (card == BaseData::CardBaseMap.end())
      throw std::runtime_error("the deck holds card " + std::to_string(id) + ", which is not in the card table");
    model.drawcardList.push_back(CardInstVo::create(card->second));
  }
  // Shuffling has to come before the inherent cards are moved, or it would scatter them again.
  RandomUtils::RandomOrderForList(model.drawcardList);
  for (std::size_t i = 0; i < model.drawcardList.size(); ++i) {
    if (model.drawcardList[i]->inherent != 1) continue;
    // Cards are drawn from the front, so inherent cards moved there come first. A, X, B, Y with X
    // and Y inherent becomes X, A, B, Y and then Y, X, A, B. The move leaves the places after i
    // untouched, so the loop skips nothing.
    std::shared_ptr<CardInstVo> card = model.drawcardList[i];
    model.drawcardList.erase(model.drawcardList.begin() + static_cast<std::ptrdiff_t>(i));
    model.drawcardList.insert(model.drawcardList.begin(), std::move(card));
  }
}

void BattleLogic::onUpdateHP(EventData&) { events().DispatchEvent(BattleEvent::MpHpUpdate, Args{}); }

// The tally starts anew with the hero's turn, so hurtMostMonster answers for the damage since
// then.
void BattleLogic::onMyTurnStart(EventData&) { hurtedEnemyDic.clear(); }

void BattleLogic::tallyHurt(EventData& event) {
  const auto monster = std::dynamic_pointer_cast<MonsterLogic>(event.arg<std::shared_ptr<BaseRoleLogic>>(0));
  // OnRoleHurt is also sent for the hero; the cast gives null for him and he is not counted.
  if (!monster) return;
  const std::int32_t amount = event.arg<std::int32_t>(1);
  for (auto& [hurt, total] : hurtedEnemyDic) {
    if (hurt == monster) {
      total += amount;
      return;
    }
  }
  hurtedEnemyDic.emplace_back(monster, amount);
}

// The strict comparison lets the monster hurt first win a tie: with totals A 5, B 8, C 8 the
// answer is B. An empty tally gives null, which targetOf handles.
std::shared_ptr<MonsterLogic> BattleLogic::hurtMostMonster() const {
  const std::pair<std::shared_ptr<MonsterLogic>, std::int32_t>* most = nullptr;
  for (const auto& entry : hurtedEnemyDic)
    if (!most || entry.second > most->second) most = &entry;
  return most ? most->first : nullptr;
}

void BattleLogic::onRoleHurt(EventData& event) {
  std::shared_ptr<BaseRoleLogic> role = event.arg<std::shared_ptr<BaseRoleLogic>>(0);
  // The role is captured by value so that it still exists when the check runs 2 s later. Each hurt
  // sets its own check, so several can be pending at once.
  routines.delayApply(kDecideSeconds, [role] {
    if (ModulesManager::battle) battleLogic().checkVictory(role);
  });
}

void BattleLogic::checkVictory(const std::shared_ptr<BaseRoleLogic>& role) {
  // Only a dead monster can lead to victory here; the hero's death is not decided by this method.
  if (!role || !role->isDead || !std::dynamic_pointer_cast<MonsterLogic>(role)) return;
  BattleModel& model = battleModel();
  model.allEnmDead = true;
  for (const auto& monster : model.enemyStates)
    if (monster->isValidAttackTarget()) model.allEnmDead = false;
  // When several monsters fall within the delay, the first check to get through sends
  // BattleFinish, which moves the state to LOOTING; the later ones stop here and the drops are not
  // rolled twice.
  if (!model.allEnmDead || model.battleTurnState == BattleTurnState::EXIT ||
      model.battleTurnState == BattleTurnState::LOOTING)
    return;
  // The map's drops, behind the money the dead thieves carried; a map without drops still gives that.
  model.boots = model.getLootsFromDropIDs(model.currentMapVo ? model.currentMapVo->reward : std::nullopt);
  // Sent after boots is filled, so listeners find the drops ready.
  events().DispatchEvent(BattleEvent::BattleFinish, Args{true});
}

void BattleLogic::BattleFinish(EventData& event) {
  BattleModel& model = battleModel();
  for (const auto& card : model.getAllCards()) card->resetOnBattleFinish();
  dropCurrentCard();
  // The pointer form of any_cast gives null for a value that is not a bool instead of throwing.
  // Without a result the cards are still reset and discarded, but the state stays as it was.
  const bool* won = event.aryVal.empty() ? nullptr : std::any_cast<bool>(&event.aryVal.front());
  if (won) model.battleTurnState = *won ? BattleTurnState::LOOTING : BattleTurnState::EXIT;
}

}  // namespace modules::battle
