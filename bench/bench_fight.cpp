// Whole fights through the real modules and scene, played headless by a simple policy: play the
// first playable card (aimed at the first living monster), end the turn when nothing is playable,
// until the fight is decided. The battle service, the battlefield and the monster bodies are the
// game's own; the clock skips the frames in which only routines wait for time. Reports fights per
// second and allocations per fight for three fights: a deck of plain strikes and guards, one whose
// cards and monsters set off acting buffs (both over small made-up tables and the test packs), and
// the real content (the build's tables, packs and behaviour graphs: the first map group against the
// first role's starting deck).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_event.h"
#include "battle/card_choices.h"
#include "battle/battle_module.h"
#include "battle/battle_presentation.h"
#include "battle_view/scene_presentation.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "frame/ui/uguiroot.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/pack/pack_builder.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/render_components.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

// The replaced pair is malloc/free underneath; GCC cannot see that and warns on every inlined use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace modules::battle;
namespace fs = std::filesystem;

// The fight's tables: a hero of 3 energy and 80 HP with a deck of strikes, sweeps and guards
// against two monsters of 40 HP that hit for 6.
void fillTables() {
  RoleBaseVo role;
  role.ID = 1;
  role.power = 3;
  BaseData::RoleBaseMap[1] = role;
  const auto skill = [](std::int32_t id, std::vector<std::int32_t> attack, std::int16_t target) -> SkillBaseVo& {
    SkillBaseVo& vo = BaseData::SkillBaseMap[id];
    vo.ID = id;
    vo.attackValue = std::move(attack);
    vo.target = target;
    return vo;
  };
  skill(1, {6}, SkillTargetEnum::SINGLE_ENEMY);
  skill(2, {3}, SkillTargetEnum::ALL_ENEMIES);
  skill(3, {}, SkillTargetEnum::SELF).buff = std::vector<std::int32_t>{1};
  skill(4, {6}, SkillTargetEnum::SELF);
  BuffBaseVo& guard = BaseData::BuffBaseMap[1];
  guard.ID = 1;
  guard.paramType = BuffParamType::DEFENCE;
  guard.paramValue = std::vector<std::int32_t>{5};
  guard.superposition = BuffAddType::ADD_PARAMS;
  guard.lastTime = 1;
  for (const auto& [id, skillID] : {std::pair{10, 1}, {11, 2}, {12, 3}}) {
    CardBaseVo& card = BaseData::CardBaseMap[id];
    card.ID = id;
    card.kind = skillID == 3 ? CardKind::SKILL : CardKind::ATTACK;
    card.cost = 1;
    card.skill = skillID;
    card.itemType = CardItemType::CARD;
  }
  BaseData::NpcLayoutBaseMap[1].clear();  // the benchmark runs this more than once
  for (const std::int32_t id : {1, 2}) {
    MonsterBaseVo& monster = BaseData::MonsterBaseMap[id];
    monster.ID = id;
    monster.type = 1;
    monster.minHp = monster.maxHp = 40;
    monster.skill = std::vector<std::int32_t>{4};
    monster.resource = "wolfView";
    NpcLayoutBaseVo row;
    row.ID = 1;
    row.monsterID = id;
    row.Xpoint = 1000 + 300 * id;
    row.Ypoint = 600;
    BaseData::NpcLayoutBaseMap[1].push_back(row);
  }
  BattleMapBaseVo map;
  map.ID = 1;
  map.fbID = 1;
  BaseData::BattleMapBaseMap[1] = {map};
}

// The same fight with acting buffs: cards that draw two, hit three times, poison, and discard and
// redraw the whole hand; the first monster's attack gives it a buff that splits it when it falls
// to half HP, into a small monster of half its HP that hits for 2.
void fillEffectTables() {
  fillTables();
  const auto buff = [](std::int32_t id, std::int32_t paramType, std::vector<std::int32_t> v) -> BuffBaseVo& {
    BuffBaseVo& vo = BaseData::BuffBaseMap[id];
    vo.ID = id;
    vo.paramType = paramType;
    vo.paramValue = std::move(v);
    vo.superposition = BuffAddType::NOT_ADD;  // acts once when added
    return vo;
  };
  buff(5, BuffParamType::MORE_CARD, {2});
  buff(6, BuffParamType::MULTI_ATTACK, {2, 0, 2});
  BuffBaseVo& poison = buff(7, BuffParamType::POISIONING, {0});
  poison.superposition = BuffAddType::ADD_TURNS;
  poison.marshalling = 7;
  poison.lastTime = 3;
  buff(8, BuffParamType::DROP_AND_DRAW_CARD, {-1, 0});
  BuffBaseVo& split = buff(9, BuffParamType::SPLIT, {50, 2});
  split.superposition = BuffAddType::ADD_TURNS;
  split.marshalling = 9;
  split.trigger = BuffTriggerType::HP_LOWER;
  split.triggerValue = 5000;
  const auto skill = [](std::int32_t id, std::vector<std::int32_t> attack, std::int16_t target, std::int32_t buffID,
                        std::int32_t onTarget) -> SkillBaseVo& {
    SkillBaseVo& vo = BaseData::SkillBaseMap[id];
    vo.ID = id;
    vo.attackValue = std::move(attack);
    vo.target = target;
    vo.buff = std::vector<std::int32_t>{buffID};
    vo.buffTarget = std::vector<std::int32_t>{onTarget};
    return vo;
  };
  skill(5, {}, SkillTargetEnum::SELF, 5, 0);
  skill(6, {2}, SkillTargetEnum::SINGLE_ENEMY, 6, 0);
  skill(7, {2}, SkillTargetEnum::SINGLE_ENEMY, 7, 1);
  skill(8, {}, SkillTargetEnum::SELF, 8, 0);
  skill(9, {6}, SkillTargetEnum::SELF, 9, 0);
  skill(10, {2}, SkillTargetEnum::SELF, 0, 0).buff.reset();
  for (const auto& [id, skillID] : {std::pair{13, 5}, {14, 6}, {15, 7}, {16, 8}}) {
    CardBaseVo& card = BaseData::CardBaseMap[id];
    card.ID = id;
    card.kind = skillID == 5 || skillID == 8 ? CardKind::SKILL : CardKind::ATTACK;
    card.cost = 1;
    card.skill = skillID;
    card.itemType = CardItemType::CARD;
  }
  BaseData::MonsterBaseMap[1].skill = std::vector<std::int32_t>{9};
  MonsterBaseVo& child = BaseData::MonsterBaseMap[3];
  child.ID = 3;
  child.type = 1;
  child.minHp = child.maxHp = 20;
  child.skill = std::vector<std::int32_t>{10};
  child.resource = "wolfView";
  NpcLayoutBaseVo row;
  row.ID = 2;
  row.monsterID = 3;
  row.Xpoint = 1500;
  row.Ypoint = 700;
  BaseData::NpcLayoutBaseMap[2] = {row};
}

// What one benchmark's fights are: the hero's HP and deck and the battle map group.
struct Setup {
  std::int32_t hp = 80;
  std::vector<std::int32_t> deck;
  std::int32_t mapGroup = 1;
};

const Setup kPlain{.deck = {10, 10, 10, 10, 11, 11, 11, 12, 12, 12}};
const Setup kActing{.deck = {10, 10, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16}};

// The first role of the build's tables, with its starting HP and deck, in the first map group.
Setup firstRoleInFirstGroup() {
  if (BaseData::RoleBaseMap.empty()) throw std::runtime_error("the role table is empty");
  const RoleBaseVo& role = BaseData::RoleBaseMap.begin()->second;
  if (BaseData::BattleMapBaseMap.empty()) throw std::runtime_error("the battle map table is empty");
  return {role.propSn, role.card.value_or(std::vector<std::int32_t>{}), BaseData::BattleMapBaseMap.begin()->first};
}

// The battle scene's packs, built from the test fixtures into a scratch streaming folder.
fs::path buildPacks() {
  const fs::path streaming = fs::temp_directory_path() / ("cloudpeak-bench-fight-" + std::to_string(::getpid()));
  fs::create_directories(streaming);
  engine::buildPack(fs::path(CLOUDPEAK_TEST_FIXTURES) / "battle_views", streaming / "battle.abd");
  engine::buildPack(fs::path(CLOUDPEAK_TEST_FIXTURES) / "battle_screen", streaming / "uires.abd");
  return streaming;
}

// Where a fight's packs and behaviour graphs come from.
struct Packs {
  fs::path streaming;
  bool scratch;  // made for this run, removed after it
};

Packs testPacks() { return {buildPacks(), true}; }
Packs buildsPacks() { return {CLOUDPEAK_STREAMING_ASSETS, false}; }

class Fight {
 public:
  explicit Fight(Packs packs) : packs_(std::move(packs)) {
    engine::PlayerPrefs::open(":memory:");
    engine::registerRenderComponents();
    engine::registerUiComponents();
    engine::GameObject::create("camera")->AddComponent<engine::Camera>();
    uiRoot->rectTransform()->sizeDelta = {1920, 1080};
    kestrel::uguihelp::UguiRoot::init(uiRoot->AddComponent<engine::Canvas>());
    ModulesManager::passport = &passport;
    ModulesManager::topInfo = &topInfo;
    ModulesManager::battle = &battle;
    passport.init();
    topInfo.init();
    battle.init();
    kestrel::basic::PathManager::setStreamingAssetsPath(packs_.streaming.string());
    modules::battle::presentFightsOnScene();
    modules::battle::battlePresentation().playMagic = modules::battle::BattlePresentation{}.playMagic;
    kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
        BattleEvent::BattleFinish, kestrel::basic::Listener::of(this, &Fight::onFinish));
    kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
        BattleEvent::CreateEnemy, kestrel::basic::Listener::of(this, &Fight::onCreateEnemy));
    kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
        BattleEvent::StartSelectDropCard, kestrel::basic::Listener::of(this, &Fight::onHandChoice));
    kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(
        BattleEvent::ShowStandardCardView, kestrel::basic::Listener::of(this, &Fight::onPileChoice));
  }
  ~Fight() {
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
        BattleEvent::BattleFinish, kestrel::basic::Listener::of(this, &Fight::onFinish));
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
        BattleEvent::CreateEnemy, kestrel::basic::Listener::of(this, &Fight::onCreateEnemy));
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
        BattleEvent::StartSelectDropCard, kestrel::basic::Listener::of(this, &Fight::onHandChoice));
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(
        BattleEvent::ShowStandardCardView, kestrel::basic::Listener::of(this, &Fight::onPileChoice));
    if (packs_.scratch) fs::remove_all(packs_.streaming);
    engine::PlayerPrefs::close();
  }

  // The build's data.tbl, read as the boot reads it.
  void loadTables() {
    const engine::Log::Capture quiet;  // a line per table
    engine::Routine load = BaseData::init();
    app.scheduler().start(load);
    while (!load.finished()) app.runFrame();
    if (load.error()) throw std::runtime_error("data.tbl did not load");
  }

  // One fight from the map's call to its decided end, the scene taken away; false when it was cut
  // off undecided.
  bool play(const Setup& setup) {
    const engine::Log::Capture quiet;  // what the content reports (a view it lacks, a graph's trace)
    decided = false;
    topInfo.model->hp = topInfo.model->hpMax = setup.hp;
    topInfo.model->myCards = setup.deck;
    battle.logic->loadBattle(1, setup.mapGroup);
    BattleModel& model = *battle.model;
    for (int frames = 0; !decided; ++frames) {
      if (frames == kMostFrames) return false;
      if (model.battleTurnState == BattleTurnState::MY_TURN && !model.myCurrentCardList.empty() && !model.attacking)
        playOrEndTurn(model);
      step();
    }
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::ExitBattle, kestrel::basic::Args{});
    kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
    app.runFrames(2);
    return true;
  }

 private:
  void step() {
    app.skipIdleFrames();
    app.runFrame();
  }
  void playOrEndTurn(BattleModel& model) {
    for (const auto& card : model.myCurrentCardList) {
      if (!battle.logic->isMPReady(*card)) continue;
      bool immediate = true;
      battle.logic->useCardForFight(card, {}, immediate);
      if (!immediate) {
        for (const auto& monster : model.enemyStates)
          if (monster->isValidAttackTarget()) {
            model.selectedTarget = monster;
            break;
          }
        battle.logic->attackEnemy();
      }
      return;
    }
    battle.logic->finishTurn();
  }
  void onFinish(kestrel::basic::EventData& e) {
    decided = true;
    battle.model->battleTurnState = e.arg<bool>(0) ? BattleTurnState::LOOTING : BattleTurnState::EXIT;
    ++(e.arg<bool>(0) ? won : lost);
  }
  void onCreateEnemy(kestrel::basic::EventData&) { ++monsters; }
  // Real cards may ask for a choice; with no screen the fight takes the first cards it may.
  void onHandChoice(kestrel::basic::EventData& e) {
    const auto choice = modules::battle::HandCardChoice::of(e);
    if (!modules::battle::answerUnasked(choice))
      modules::battle::answerHandChoice(choice, modules::battle::firstCards(battle.model->myCurrentCardList, choice.count));
  }
  void onPileChoice(kestrel::basic::EventData& e) {
    const auto choice = modules::battle::PileCardChoice::of(e);
    modules::battle::answerPileChoice(choice, modules::battle::firstCards(choice.offered, choice.count));
  }

 public:
  int won = 0, lost = 0;
  std::int64_t monsters = 0;  // monsters made, splits included

 private:
  static constexpr int kMostFrames = 200000;
  bool decided = false;
  Packs packs_;
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  kestrel::basic::GlobalCoroutine glb{app.scheduler()};
  engine::GameObject* uiRoot = engine::GameObject::create("uiroot", nullptr, engine::GameObject::Kind::Interface);
  modules::passport::PassportModule passport;
  modules::topinfo::TopInfoModule topInfo;
  BattleModule battle;
};

void playFights(benchmark::State& state, Fight& fight, const Setup& setup) {
  engine::Random::InitState(7);
  if (!fight.play(setup)) return state.SkipWithError("a fight was cut off undecided");  // packs cached from now on
  const std::int64_t before = allocations.load();
  const std::int64_t monstersBefore = fight.monsters;
  std::int64_t fights = 0;
  for (auto _ : state) {
    if (!fight.play(setup)) return state.SkipWithError("a fight was cut off undecided");
    ++fights;
  }
  state.counters["fights_per_s"] = benchmark::Counter(static_cast<double>(fights), benchmark::Counter::kIsRate);
  state.counters["allocs_per_fight"] = static_cast<double>(allocations.load() - before) / static_cast<double>(fights);
  state.counters["monsters_per_fight"] =
      static_cast<double>(fight.monsters - monstersBefore) / static_cast<double>(fights);
  state.counters["won"] = fight.won;
  state.counters["lost"] = fight.lost;
}

void BM_FightThroughModulesAndScene_Plain(benchmark::State& state) {
  fillTables();
  Fight fight(testPacks());
  playFights(state, fight, kPlain);
}
BENCHMARK(BM_FightThroughModulesAndScene_Plain)->Unit(benchmark::kMicrosecond);

void BM_FightThroughModulesAndScene_ActingKinds(benchmark::State& state) {
  fillEffectTables();
  Fight fight(testPacks());
  playFights(state, fight, kActing);
}
BENCHMARK(BM_FightThroughModulesAndScene_ActingKinds)->Unit(benchmark::kMicrosecond);

void BM_FightOverRealContent(benchmark::State& state) {
  Fight fight(buildsPacks());
  try {
    fight.loadTables();
    playFights(state, fight, firstRoleInFirstGroup());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_FightOverRealContent)->Unit(benchmark::kMicrosecond);

}  // namespace
