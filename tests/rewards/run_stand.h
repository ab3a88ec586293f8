#pragma once
// A whole run, headless: the modules of a run registered in the game's order over a one-chapter map,
// real fights on the fight stand's battle scene, and the screens' parts played through their
// services: role creation confirms its traits, the map's panel (from a bare template, which keeps
// the map screen's contract) lays the chapter out when shown, the battle screen shows the loot after
// a win, the loot's card choice takes the first offer. A restart makes the program's modules again
// over the same store.
//
// The chapter: column 0 a fight, 1 a random event, 2 a shop, 3 a treasure, 4 to 11 rest sites, then
// a boss fight. The run wins when the map is shown for chapter 2, which has no records.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/fight_stand.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "reward_tables.h"
#include "rewards/adventure_module.h"
#include "rewards/battle_loots_module.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "rewards/rest_module.h"
#include "rewards/shop_module.h"
#include "rewards/treasure_module.h"
#include "run/levels_module.h"
#include "run/passport/role_creation.h"
#include "run/passport_module.h"
#include "run/pause_game_module.h"
#include "run/start_menu_module.h"

namespace runtest {

using modules::levels::LevelEventType;
using modules::levels::NodeVo;

// One of the fight stand's own modules, taking part in the registry's saving, loading and clearing.
template <class M>
class Lent : public kestrel::ui::basic::BaseModule {
 public:
  explicit Lent(M& module) : module_(module) {}
  void saveModel() override { module_.saveModel(); }
  void loadModel() override { module_.loadModel(); }
  void clearModel() override { module_.clearModel(); }

 private:
  M& module_;
};

class RunStand : public battletest::FightStand {
 protected:
  using EventEffect = modules::adventure::EventEffectType;
  static constexpr std::int32_t kBossGroup = 2;
  static constexpr std::int32_t kStrike = 10;  // the starting card: 4 damage to one monster
  static constexpr std::int32_t kTreasureDialogue = 305;
  static constexpr int kNodesInARun = modules::levels::kLevelCols + 1;

  RunStand() {
    content();
    auto& global = game.dispatchers.global;
    global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                            kestrel::basic::Listener::of(this, &RunStand::onShow));
    global.AddEventListener(modules::levels::LevelsEvent::FinishLevelNode,
                            kestrel::basic::Listener::of(this, &RunStand::onNodeFinished));
    global.AddEventListener(modules::passport::PassportEvent::EVENT_RUN_OVER,
                            kestrel::basic::Listener::of(this, &RunStand::onRunOver));
    boot();
  }
  ~RunStand() override {
    ModulesManager::removeAll();
    BaseData::DropBaseMap.clear();
    BaseData::DropItemBaseMap.clear();
    BaseData::DropGroupBaseMap.clear();
    BaseData::LevelsBaseMap.clear();
    BaseData::GlobalBaseMap.clear();
    BaseData::ShopBaseMap.clear();
    BaseData::RandomEventBaseMap.clear();
    BaseData::DialogueBaseMap.clear();
    BaseData::EventEffectBaseMap.clear();
    BaseData::InitialDispositionBaseMap.clear();
  }

  // The program starts over the store as it is: its modules are made, initialised and loaded in
  // registry order, and the start menu comes up. The fight stand's own modules (progress, fight, run
  // state) stay, and are reloaded like the others.
  void boot() {
    ModulesManager::allModules.clear();
    lend(passport);
    add(ModulesManager::startMenu);
    add(ModulesManager::levels);
    lend(battle);
    lend(topInfo);
    add(ModulesManager::magicWeapon);
    add(ModulesManager::drug);
    add(ModulesManager::rest);
    add(ModulesManager::shop);
    add(ModulesManager::adventure);
    add(ModulesManager::treasure);
    add(ModulesManager::pauseGame);
    add(ModulesManager::battleLoots);
    ModulesManager::battleLoots->logic->showCardChoice = [](const std::shared_ptr<modules::battle::LootVo>& loot) {
      ModulesManager::battleLoots->logic->chooseItem(loot, loot->selItems->front());
    };
    ModulesManager::loadModel();
    kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
  }

  // ---- The screens' buttons
  // The start menu's Start or Continue.
  static void startOrContinue() { ModulesManager::startMenu->logic->StartGame(); }
  // Role creation: the preselected role with the first traits offered, then its Start button.
  void createRoleWithTraits(int traits) {
    ASSERT_EQ(lastShown(), ModuleEnum::Createrole);
    modules::passport::RoleCreation creation;
    for (int i = 0; i < traits; ++i) creation.toggleTrait(creation.traits()[static_cast<std::size_t>(i)]);
    kestrel::ui::HideViewCmd(ModuleEnum::Createrole).execute();
    createdPersonality = creation.personality();
    passport.logic->createRole(creation.selectedRole(), createdPersonality);
    passport.logic->loginRole();
    // The map's panel comes up once its pack is loaded, a frame or more later.
    ASSERT_TRUE(stepUntil([] { return ModulesManager::levels->model->levelLayoutData.has_value(); }));
  }

  // The node the player clicks next: the first enterable node of the map, or the boss.
  static NodeVo nextNode() {
    const auto& map = *ModulesManager::levels->model;
    if (map.levelLayoutData)
      for (const auto& column : *map.levelLayoutData)
        for (const NodeVo& node : column)
          if (node.valid && node.enterable) return node;
    return map.levelBoss;
  }
  // Enters the next node and plays what it opens to its end, as a player who takes everything.
  void playNextNode() {
    const NodeVo node = nextNode();
    ASSERT_TRUE(node.enterable);
    const std::size_t finished = nodesFinished;
    ModulesManager::levels->logic->enterNode(node);
    switch (static_cast<LevelEventType>(node.evnetType)) {
      case LevelEventType::MONSTER:
      case LevelEventType::BOSS:
        winFightAndTakeTheLoot();
        break;
      case LevelEventType::RANDOM:
        ModulesManager::adventure->logic->clickOption(0);
        break;
      case LevelEventType::SHOP:
        buyTheFirstCard();
        break;
      case LevelEventType::TREASURE:
        openTheChests();
        kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute();
        break;
      case LevelEventType::REST:
        ModulesManager::rest->logic->addHP();
        kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute();
        break;
      default:
        FAIL() << "the chapter holds no node of type " << node.evnetType;
    }
    EXPECT_EQ(nodesFinished, finished + 1) << "node (" << node.col << ", " << node.row << ")";
    EXPECT_EQ(lastShown(), ModuleEnum::Levels);  // every node ends on the map
  }
  void winFightAndTakeTheLoot() {
    ASSERT_NO_FATAL_FAILURE(winFight());
    for (std::size_t i = 0; i < model.boots.size(); ++i) ModulesManager::battleLoots->logic->selectLoot(i);
    leaveTheLoot();
  }
  // Strikes the fight's one monster at the first hand and steps to the loot screen.
  void winFight() {
    const std::size_t fights = outcomes.size();
    ASSERT_TRUE(stepUntil([this] { return model.battleTurnState == BattleTurnState::MY_TURN && handDrawn(); }));
    play(0, model.enemyStates.front());
    ASSERT_TRUE(stepUntil([&] { return outcomes.size() > fights; }));
    ASSERT_TRUE(outcomes.back());
    ASSERT_EQ(lastShown(), ModuleEnum::BattleLoots);
  }
  // The loot screen's close button; the battlefield goes at the end of the frame.
  void leaveTheLoot() {
    kestrel::ui::HideViewCmd(ModuleEnum::BattleLoots).execute();
    game.app.runFrame();
  }
  static void buyTheFirstCard() {
    auto& shop = *ModulesManager::shop;
    ASSERT_FALSE(shop.model->currentCards.empty());
    shop.logic->buy(shop.model->currentCards.front());
    kestrel::ui::HideViewCmd(ModuleEnum::Shop).execute();
  }
  // Clicks the treasure's option, then opens and takes all four chests.
  static void openTheChests() {
    ModulesManager::adventure->logic->clickOption(0);
    auto& treasure = *ModulesManager::treasure->logic;
    treasure.calcLoots();
    for (std::size_t chest = 0; chest < modules::treasure::TreasureModel::kChests; ++chest) {
      treasure.openChest(chest);
      treasure.takeChest(chest, nullptr);
    }
  }

  int lastShown() const { return shownScreens.empty() ? -1 : shownScreens.back(); }

  engine::Log::Capture log;       // the screens have no templates here; their load errors stay in it
  std::vector<int> shownScreens;  // module IDs in the order shown
  std::vector<bool> runOver;      // "EVENT_RUN_OVER" outcomes
  std::size_t nodesFinished = 0;
  std::array<std::int32_t, 3> createdPersonality{};  // what role creation confirmed

 private:
  template <class M>
  void add(M*& field) {
    auto module = std::make_unique<M>();
    field = module.get();
    ModulesManager::allModules.push_back(std::move(module));
    field->init();
  }
  template <class M>
  void lend(M& module) {
    ModulesManager::allModules.push_back(std::make_unique<Lent<M>>(module));
  }

  void content() {
    // The hero: role 1 with five strikes, 60 HP and 100 money; nine traits to choose from.
    RoleBaseVo& role = BaseData::RoleBaseMap[1];
    role.unlockType = 0;
    role.card = std::vector<std::int32_t>(5, kStrike);
    role.propSn = 60;
    role.InitialCoin = 100;
    for (std::int32_t id = 1; id <= 9; ++id) {
      InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap[id];
      trait.ID = id;
      trait.weight = 1;
      trait.justice = 10 * id;
    }
    skillRecord(100, {4}).target = SkillTargetEnum::SINGLE_ENEMY;
    skillRecord(200, {});  // the monster only watches
    for (std::int32_t id : {kStrike, 11, 12}) {
      CardBaseVo& card = cardRecord(id, 100);
      card.initialCard = 1;
      card.initialWeight = 10;
      card.shopPrice = std::vector<std::int32_t>{30, 40};
    }
    rewardstest::cardPool(60, {11, 12});

    // Fights: one monster of 4 HP; the loot is a choice of two cards and 30 money.
    monsterRecord(1, 4, 200);
    fightOf({1}).reward = std::vector<std::int32_t>{50, 51};
    rewardstest::alwaysDrop(50, modules::battle::DropItemType::CARD, 60, 2);
    rewardstest::alwaysDrop(51, modules::battle::DropItemType::MONEY, 0, 30);
    BattleMapBaseVo boss = BaseData::BattleMapBaseMap[kGroup].front();
    boss.ID = kBossGroup;
    BaseData::BattleMapBaseMap[kBossGroup] = {boss};

    // The random event: one option that heals 5 and gives 10 money, and ends the event.
    RandomEventBaseVo event;
    event.ID = 1;
    event.dialogueId = 401;
    event.weight = 10;
    event.group = 1;
    BaseData::RandomEventBaseMap[1] = {event};
    dialogue(401, {0, 501, 1});
    effect(501, EventEffect::HP_ADD, {5}, EventEffect::MONEY_ADD, {10, 11});
    // The treasure: its option opens four chests of 5 money each.
    dialogue(kTreasureDialogue, {0, 502, 1});
    effect(502, EventEffect::TREASURE, {53, 53, 53, 53});
    rewardstest::alwaysDrop(53, modules::battle::DropItemType::MONEY, 0, 5);

    // The shop: one card row and the removal prices; the rest site heals 30 % of max HP.
    ShopBaseVo row;
    row.ID = 1;
    row.itemType = modules::shop::ShopItemType::CARD;
    row.unlockValue = std::vector<std::int32_t>{60};
    row.weight = std::vector<std::int32_t>{1};
    BaseData::ShopBaseMap[1] = row;
    ShopBaseVo removal;
    removal.ID = modules::shop::ShopLogic::kRecoverRow;
    removal.itemType = modules::shop::ShopItemType::RECOVER;
    removal.chargeBack = std::vector<std::int32_t>{50, 75, 100};
    BaseData::ShopBaseMap[removal.ID] = removal;
    BaseData::GlobalBaseMap[modules::rest::RestLogic::kHealPercentRecord].intValue = 30;

    // The map of chapter 1.
    std::vector<LevelsBaseVo>& chapter = BaseData::LevelsBaseMap[1];
    for (int col = 0; col < modules::levels::kLevelCols; ++col)
      for (int row = 0; row < modules::levels::kLevelRows; ++row) chapter.push_back(mapRecord(columnNode(col)));
    chapter.push_back(mapRecord({static_cast<std::int32_t>(LevelEventType::BOSS), kBossGroup}));
    for (LevelsBaseVo& record : chapter) record.ID = 1;
  }
  static std::vector<std::int32_t> columnNode(int col) {
    switch (col) {
      case 0:
        return {static_cast<std::int32_t>(LevelEventType::MONSTER), kGroup};
      case 1:
        return {static_cast<std::int32_t>(LevelEventType::RANDOM), 0};
      case 2:
        return {static_cast<std::int32_t>(LevelEventType::SHOP), 0};
      case 3:
        return {static_cast<std::int32_t>(LevelEventType::TREASURE), kTreasureDialogue};
      default:
        return {static_cast<std::int32_t>(LevelEventType::REST), 0};
    }
  }
  static LevelsBaseVo mapRecord(std::vector<std::int32_t> pair) {
    LevelsBaseVo record;
    record.eventRnd = std::move(pair);
    record.eventWeight = std::vector<std::int32_t>{1};
    return record;
  }
  static void dialogue(std::int32_t id, std::vector<std::int32_t> firstOption) {
    DialogueBaseVo& d = BaseData::DialogueBaseMap[id];
    d.ID = id;
    d.option1 = "take";
    d.effect1 = std::move(firstOption);
  }
  static void effect(std::int32_t id, std::int32_t type1, std::vector<std::int32_t> value1, std::int32_t type2 = 0,
                     std::vector<std::int32_t> value2 = {}) {
    EventEffectBaseVo& e = BaseData::EventEffectBaseMap[id];
    e.ID = id;
    e.effectType1 = type1;
    e.value1 = std::move(value1);
    e.effectType2 = type2;
    e.value2 = std::move(value2);
  }

  void onShow(kestrel::basic::EventData& e) { shownScreens.push_back(e.intVal); }
  void onNodeFinished(kestrel::basic::EventData&) { ++nodesFinished; }
  void onRunOver(kestrel::basic::EventData& e) { runOver.push_back(e.arg<bool>(0)); }
};

}  // namespace runtest
