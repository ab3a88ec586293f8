#include "app/autoplay/run_player.h"

#include <array>
#include <stdexcept>
#include <string>

#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "platform/random.h"
#include "platform/time.h"
#include "rewards/adventure_module.h"
#include "rewards/rest_module.h"
#include "rewards/shop_module.h"
#include "rewards/treasure_module.h"
#include "run/levels_module.h"
#include "run/passport/role_creation.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/loot/battle_loots_view.h"
#include "screens/createrole/createrole_view.h"
#include "screens/map/levels_view.h"
#include "uikit/base_item_render.h"

namespace app::autoplay {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using modules::passport::PassportEvent;

// The screens the player acts on, and the start menu under them.
const std::vector<int> kScreens{ModuleEnum::Createrole, ModuleEnum::Levels, ModuleEnum::Battle, ModuleEnum::BattleLoots,
                                ModuleEnum::Adventure,  ModuleEnum::Shop,   ModuleEnum::Rest,   ModuleEnum::Treasure};

modules::topinfo::TopInfoModel& hero() { return *ModulesManager::topInfo->model; }
void hide(int screen) { kestrel::ui::HideViewCmd(screen).execute(); }

// The card choice's offers, each available.
std::vector<Offer> offersOf(const std::vector<std::int32_t>& ids) {
  std::vector<Offer> offers;
  for (const std::int32_t id : ids) offers.push_back({.id = id});
  return offers;
}
}  // namespace

RunPlayer::RunPlayer(engine::App& app, Policy& policy, RunTally& tally)
    : app_(app), policy_(policy), tally_(tally), unseen_(app), fight_(policy) {
  EventDispatcher::globalDispatcher().AddEventListener(PassportEvent::EVENT_RUN_OVER,
                                                       Listener::of(this, &RunPlayer::onRunOver));
  answerCardChoicesAtOnce();
}

// The event's card choices are answered inside the option that asks for them, by the policy. The
// event screen sets its own picker into these hooks each time it is built, so they are set again
// before each option.
void RunPlayer::answerCardChoicesAtOnce() {
  modules::adventure::AdventureLogic& event = *ModulesManager::adventure->logic;
  event.selCardToGet = [this](const std::vector<std::int32_t>& offered) {
    if (const auto index = policy_.pick(offersOf(offered))) {
      tally_.cardPicked(offered[*index]);
      ModulesManager::adventure->logic->takePickedCard(offered[*index]);
    }
  };
  event.selCardToRemove = [this] {
    pickFromDeck([](std::int32_t id) { ModulesManager::adventure->logic->removePickedCard(id); });
  };
  event.selCardToChange = [this] {
    pickFromDeck([](std::int32_t id) { ModulesManager::adventure->logic->transformCard(id); });
  };
}

RunPlayer::~RunPlayer() {
  EventDispatcher::globalDispatcher().RemoveEventListener(PassportEvent::EVENT_RUN_OVER,
                                                          Listener::of(this, &RunPlayer::onRunOver));
  if (ModulesManager::adventure) {
    modules::adventure::AdventureLogic& event = *ModulesManager::adventure->logic;
    event.selCardToGet = nullptr;
    event.selCardToRemove = nullptr;
    event.selCardToChange = nullptr;
  }
}

RunLine RunPlayer::play(std::optional<std::int32_t> role, std::uint32_t seed) {
  role_ = role;
  won_.reset();
  // Each run plays as the first after a start of the game: what the game keeps only while it runs
  // (events worn down by their picks, the removals paid, the battle maps used) starts afresh, so
  // that a run does not depend on the runs before it in the same session.
  ModulesManager::adventure->model->weightCostedMap.clear();
  ModulesManager::shop->model->recoverCount = 0;
  ModulesManager::battle->model->usedMapID.clear();
  engine::Random::InitState(static_cast<int>(seed));
  policy_.startRun(seed);
  tally_.startRun(role.value_or(modules::passport::RoleCreation::preselectedRole()), seed);
  ModulesManager::startMenu->logic->StartGame();
  for (int frame = 0; !won_; ++frame) {
    if (frame == kMaxFrames)
      throw std::runtime_error("the run did not end within " + std::to_string(kMaxFrames) + " frames; the screen " +
                               std::to_string(screens_.top(kScreens)) + " is up" + fight_.describe());
    act();
    if (!won_) step();
  }
  const RunLine line = tally_.endRun(*won_, hpLeft_);
  // The run-end screen is read before its button is pressed: what the fight still had under way
  // (a fallen hero's delayed defeat, once per hit that struck him) ends meanwhile, not in the next run.
  const double readUntil = engine::Time::time() + kRunEndSeconds;
  while (engine::Time::time() < readUntil) step();
  pressRunEndButton();
  step();
  return line;
}

void RunPlayer::pressRunEndButton() {
  // A won run has no run-end screen until the map screen shows it; its button would leave the same way.
  if (modules::battle::BattleFailedView* screen = modules::battle::BattleFailedView::shown())
    engine::EventSystem::current().pressWithoutPointer(screen->leaveButton());
  else
    ModulesManager::passport->logic->runEnd.leave();
}

void RunPlayer::step() {
  app_.skipIdleFrames();
  app_.runFrame();
}

void RunPlayer::act() {
  switch (screens_.top(kScreens)) {
    case ModuleEnum::Createrole:
      createRole();
      break;
    case ModuleEnum::Levels:
      enterNode();
      break;
    case ModuleEnum::Battle:
      fight_.act();
      break;
    case ModuleEnum::BattleLoots:
      takeLoot();
      break;
    case ModuleEnum::Adventure:
      answerEvent();
      break;
    case ModuleEnum::Shop:
      shop();
      break;
    case ModuleEnum::Rest:
      rest();
      break;
    case ModuleEnum::Treasure:
      openTreasure();
      break;
    default:
      break;  // nothing is up yet: the next frame brings it
  }
}

// The role (the asked one even when still locked, so that every role can be measured) with the
// traits the policy takes out of the nine the screen drew, pressed on the screen, then its Start.
void RunPlayer::createRole() {
  modules::createrole::CreateroleView* screen = modules::createrole::CreateroleView::shown();
  if (!screen) return;  // still being built
  modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
  engine::EventSystem& input = engine::EventSystem::current();
  const std::int32_t role = role_.value_or(screen->creation().selectedRole());
  if (!BaseData::RoleBaseMap.contains(role))
    throw std::runtime_error("role " + std::to_string(role) + " is not in the role table");
  if (role != screen->creation().selectedRole() && !passport.isLockedJob(role))
    input.pressWithoutPointer(screen->roleButton(role));
  std::vector<Offer> traits = offersOf(screen->creation().traits());
  for (int i = 0; i < modules::passport::RoleCreation::kMaxSelected; ++i) {
    const auto index = policy_.pick(traits);
    if (!index) break;
    traits[*index].available = false;
    input.pressWithoutPointer(screen->traitSlot(static_cast<int>(*index)));
  }
  if (role == screen->creation().selectedRole()) {
    input.pressWithoutPointer(screen->startButton());
    return;
  }
  // A locked role: the screen refuses it, so the run starts as Start would start it with that role.
  const std::array<std::int32_t, 3> personality = screen->creation().personality();
  hide(ModuleEnum::Createrole);
  passport.createRole(role, personality);
  passport.loginRole();
}

// Presses the policy's pick of the enterable nodes on the map screen, once the screen has drawn them.
void RunPlayer::enterNode() {
  const modules::levels::LevelsModel& map = *ModulesManager::levels->model;
  modules::levels::LevelsView* screen = modules::levels::LevelsView::shown();
  if (!screen || !map.levelLayoutData) return;
  std::vector<modules::levels::NodeVo> enterable;
  for (const auto& column : *map.levelLayoutData)
    for (const modules::levels::NodeVo& node : column)
      if (node.valid && node.enterable) enterable.push_back(node);
  if (enterable.empty() && map.levelBoss.enterable) enterable.push_back(map.levelBoss);
  // The policy picks once the nodes are drawn, so that waiting for them draws nothing from it.
  for (const modules::levels::NodeVo& node : enterable)
    if (!screen->nodeObject(node)) return;
  const auto node = policy_.node(enterable);
  if (!node)
    throw std::runtime_error("the map of chapter " + std::to_string(map.currentChapter) + " has no node to enter");
  engine::EventSystem::current().pressWithoutPointer(*screen->nodeObject(*node));
}

// Presses every entry of the loot screen once it is up, picks from each choice it opens, then
// presses "Continue".
void RunPlayer::takeLoot() {
  modules::battleloots::BattleLootsView* screen = modules::battleloots::BattleLootsView::shown();
  if (!screen) return;  // still being built
  engine::EventSystem& press = engine::EventSystem::current();
  for (std::size_t i = 0; i < screen->entryCount(); ++i) {
    BaseItemRender* entry = screen->entry(i);
    if (!entry || !entry->gameObject().activeInHierarchy()) continue;
    press.pressWithoutPointer(entry->gameObject());
    modules::battleloots::CardSelView* choice = screen->openChoice();
    if (!choice) continue;
    const std::shared_ptr<modules::battle::LootVo> loot = choice->currentBootVo;
    const auto index = loot && loot->selItems ? policy_.pick(offersOf(*loot->selItems)) : std::nullopt;
    if (BaseItemRender* offer = index ? choice->item(*index) : nullptr) {
      if (loot->bootType == modules::battle::DropItemType::CARD) tally_.cardPicked((*loot->selItems)[*index]);
      press.pressWithoutPointer(offer->gameObject());
    }
    if (choice->gameObject().activeSelf()) choice->hide();
  }
  press.pressWithoutPointer(screen->closeButton());
}

void RunPlayer::answerEvent() {
  answerCardChoicesAtOnce();
  const modules::adventure::AdventureModel& event = *ModulesManager::adventure->model;
  std::vector<Offer> options;
  for (std::size_t i = 0; i < event.optionEnabled.size(); ++i)
    options.push_back({.id = static_cast<std::int32_t>(i), .available = event.optionEnabled[i]});
  const auto option = policy_.pick(options);
  if (!option)
    throw std::runtime_error("dialogue " + std::to_string(event.currentDialogueId) + " has no option to click");
  ModulesManager::adventure->logic->clickOption(*option);
}

void RunPlayer::shop() {
  modules::shop::ShopModule& shop = *ModulesManager::shop;
  std::vector<Offer> shelf;
  for (const modules::shop::ShopGoodVo& good : shop.model->currentCards)
    shelf.push_back({.id = good.baseID, .available = !good.sold && good.price <= hero().money});
  if (const auto index = policy_.pick(shelf); index && shop.logic->buy(shop.model->currentCards[*index]))
    tally_.cardPicked(shelf[*index].id);
  hide(ModuleEnum::Shop);
}

// Heals, or upgrades the policy's pick of the upgradable cards; an upgrade alone when an event
// opened the site for it.
void RunPlayer::rest() {
  modules::rest::RestLogic& site = *ModulesManager::rest->logic;
  const kestrel::basic::Args& args = screens_.argsOf(ModuleEnum::Rest);
  const std::string* mode = args.empty() ? nullptr : std::any_cast<std::string>(&args.front());
  const bool upgradeOnly = mode && *mode == modules::rest::RestLogic::kIntensify;
  const std::vector<std::int32_t> upgradable = site.upgradableCards();
  if (!upgradeOnly && (upgradable.empty() || policy_.rests(hero().hp, hero().hpMax))) {
    site.addHP();
  } else if (const auto index = policy_.pick(offersOf(upgradable))) {
    site.levelUpCard(upgradable[*index]);
  }
  hide(ModuleEnum::Rest);
}

// Opens every chest and takes what it holds; of a card choice, the policy's pick.
void RunPlayer::openTreasure() {
  modules::treasure::TreasureModule& treasure = *ModulesManager::treasure;
  treasure.logic->calcLoots();
  for (std::size_t chest = 0; chest < modules::treasure::TreasureModel::kChests; ++chest) {
    if (!treasure.logic->openChest(chest)) continue;
    const auto& loot = treasure.model->loots[chest].lootVo;
    const CardBaseVo* card = nullptr;
    if (loot && loot->selItems && !loot->selItems->empty())
      if (const auto index = policy_.pick(offersOf(*loot->selItems))) {
        const auto found = BaseData::CardBaseMap.find((*loot->selItems)[*index]);
        if (found != BaseData::CardBaseMap.end()) card = &found->second;
      }
    if (treasure.logic->takeChest(chest, card) && card && card->itemType == modules::battle::CardItemType::CARD)
      tally_.cardPicked(card->ID);
  }
  hide(ModuleEnum::Treasure);
}

void RunPlayer::pickFromDeck(void (*take)(std::int32_t)) {
  const std::vector<std::int32_t> deck = hero().myCards;
  if (const auto index = policy_.pick(offersOf(deck))) take(deck[*index]);
}

void RunPlayer::onRunOver(kestrel::basic::EventData& e) {
  won_ = e.arg<bool>(0);
  hpLeft_ = hero().hp;
}

}  // namespace app::autoplay
