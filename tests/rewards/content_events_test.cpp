// The game's own events and story scenes, page by page, on the run stand over the tables of content/.
// Each one starts the way the game starts it: a map node naming its first page, or the loot screen
// of the fight it follows. From there every enabled option is taken, depth-first; an option with
// several outcomes is taken under several seeds, so that each of them comes up. Card choices take
// the first card, the upgrade picker the first upgradable card, loot screens everything; a fight an
// option asks for ends the path there, a treasure is left at once. A rich hero may take every
// option; a poor one finds the costly options closed, but never a page without a way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/content_tables.h"
#include "platform/random.h"
#include "run/modules_extension.h"
#include "run_stand.h"

namespace runtest {
namespace {

using modules::topinfo::TopInfoModel;

constexpr std::size_t kMaxClicks = 12;  // longer paths count as never ending
constexpr int kSeeds = 8;               // draws of an option with several outcomes
constexpr std::size_t kBubble = 3;      // a story page's talk bubble

// One click: the option, and the seed the draws of its click start from.
struct Step {
  std::size_t option = 0;
  int seed = 1;
};

// How an event begins: a map node that names its first page, or the fight it follows.
struct Start {
  std::string name;
  std::int32_t nodeType = 0;
  std::int32_t param = 0;
  const BattleMapBaseVo* fight = nullptr;  // set: the event follows this fight's loot
};

// What a path did to the event and the run.
struct Played {
  std::int32_t page = 0;                             // the page on show; 0 once the event is over
  std::vector<std::int32_t> fights;                  // battle map groups asked for
  std::vector<std::vector<std::int32_t>> treasures;  // the drops of each treasure shown
  std::size_t nodesFinished = 0;
  std::vector<std::string> errors;
};

// (page, option) and what was seen of it.
using OptionKey = std::pair<std::int32_t, std::size_t>;

class ContentEventsTest : public RunStand {
 protected:
  void SetUp() override {
    const std::vector<std::string> errors = battletest::loadContentTables(game.app);
    ASSERT_TRUE(errors.empty()) << errors.front();
    r3::shared::ModulesExtension::battleLoader() = [this](std::int32_t, std::int32_t group) {
      fightsAsked.push_back(group);
    };
    auto& event = adventure();
    event.selCardToChange = [&event] {
      if (!run().myCards.empty()) event.transformCard(run().myCards.front());
    };
    event.selCardToRemove = [&event] {
      if (!run().myCards.empty()) event.removePickedCard(run().myCards.front());
    };
    event.selCardToGet = [&event](const std::vector<std::int32_t>& offered) {
      if (!offered.empty()) event.takePickedCard(offered.front());
    };

    startOrContinue();
    ASSERT_NO_FATAL_FAILURE(createRoleWithTraits(0));
    ASSERT_TRUE(ModulesManager::levels->model->levelLayoutData);
    mapNode = nextNode();
    // The rich hero meets every event's needs and every option's price: enough HP, money, cards
    // (one Qi Palm obtained on the way) and all three personality axes.
    runLogic().updateHP(150, 200);
    runLogic().updateMoney(999);
    runLogic().updatePersonality({30, 30, 30});
    runLogic().addCard(10001);
    while (run().myCards.size() < 16) runLogic().addCard(10011);
    rich = run();
    // The poor hero can pay for nothing and meets no event's needs: 1 HP of 1, no money, no
    // personality, neither Qi Palm nor Flying Sword, no magic weapon.
    poor = rich;
    poor.hp = poor.hpMax = 1;
    poor.money = 0;
    poor.personality = {};
    std::erase(poor.myCards, 10001);
    std::erase(poor.myCards, 11001);
    poor.cardGetCountDic.clear();
    poor.magicWeapons.clear();
  }
  void TearDown() override { battletest::forgetContentTables(); }

  static TopInfoModel& run() { return *ModulesManager::topInfo->model; }
  static modules::topinfo::TopInfoLogic& runLogic() { return *ModulesManager::topInfo->logic; }
  static modules::adventure::AdventureLogic& adventure() { return *ModulesManager::adventure->logic; }
  static modules::adventure::AdventureModel& shown() { return *ModulesManager::adventure->model; }

  // The (node type, parameter) pairs the chapter maps may lay out.
  static std::set<std::pair<std::int32_t, std::int32_t>> mapNodeKinds() {
    std::set<std::pair<std::int32_t, std::int32_t>> kinds;
    for (const auto& [chapter, records] : BaseData::LevelsBaseMap)
      for (const LevelsBaseVo& record : records) {
        const std::vector<std::int32_t> pairs = record.eventRnd.value_or(std::vector<std::int32_t>{});
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) kinds.emplace(pairs[i], pairs[i + 1]);
      }
    return kinds;
  }
  // Every way the content begins an event: the map records that name a page (treasures, story
  // nodes, events), the fights with a follow-up, and each event of the pools as a node naming it.
  static std::vector<Start> starts() {
    std::vector<Start> all;
    std::set<std::int32_t> firstPages;
    const auto add = [&](Start start, std::int32_t firstPage) {
      if (firstPages.insert(firstPage).second) all.push_back(std::move(start));
    };
    for (const auto& [type, param] : mapNodeKinds())
      if (BaseData::DialogueBaseMap.contains(param))
        add({"map node " + std::to_string(type) + "_" + std::to_string(param), type, param}, param);
    for (const auto& [group, rows] : BaseData::BattleMapBaseMap)
      for (const BattleMapBaseVo& row : rows)
        if (row.RandomEventBase != 0)
          add({"the fight of layout " + std::to_string(row.fbID), static_cast<std::int32_t>(LevelEventType::MONSTER),
               group, &row},
              row.RandomEventBase);
    for (const auto& [pool, events] : BaseData::RandomEventBaseMap)
      for (const RandomEventBaseVo& event : events)
        add({"event " + std::to_string(event.dialogueId) + " of pool " + std::to_string(pool),
             static_cast<std::int32_t>(LevelEventType::RANDOM), event.dialogueId},
            event.dialogueId);
    return all;
  }

  // The outcomes of an option with a weight, by the page they lead to (0: the event ends).
  static std::set<std::int32_t> outcomePages(const DialogueBaseVo& page, std::size_t option) {
    const std::optional<std::vector<std::int32_t>>* effects[] = {&page.effect1, &page.effect2, &page.effect3,
                                                                 &page.effect1};
    const std::vector<std::int32_t> triples = effects[option]->value_or(std::vector<std::int32_t>{});
    std::set<std::int32_t> pages;
    for (std::size_t i = 0; i + 2 < triples.size(); i += 3)
      if (triples[i + 2] > 0) pages.insert(triples[i]);
    return pages;
  }
  // The options a player is offered on the page: the buttons with a text, and a story's bubble.
  static std::vector<std::size_t> offeredOptions(const DialogueBaseVo& page) {
    std::vector<std::size_t> offered;
    const std::string* texts[] = {&page.option1, &page.option2, &page.option3};
    for (std::size_t i = 0; i < 3; ++i)
      if (!texts[i]->empty()) offered.push_back(i);
    if (page.type == 1) offered.push_back(kBubble);
    return offered;
  }

  // Replays the start and the clicks with the hero as given, answering the screens each click opens.
  Played play(const TopInfoModel& hero, const Start& start, const std::vector<Step>& steps) {
    run() = hero;
    ModulesManager::drug->model->reset();
    const std::size_t errorsBefore = log.errors().size();
    const std::size_t finishedBefore = nodesFinished;
    NodeVo node = mapNode;
    node.evnetType = start.nodeType;
    node.evnetParam = start.param;
    ModulesManager::levels->logic->enterNode(node);
    if (start.fight) {
      // The fight was won; the loot screen's close button leads on.
      auto& fight = *ModulesManager::battle->model;
      fight.currentMapVo = start.fight;
      fight.battleTurnState = BattleTurnState::LOOTING;
      kestrel::ui::HideViewCmd(ModuleEnum::BattleLoots).execute();
    }
    fightsAsked.clear();
    Played played;
    for (const Step& step : steps) {
      const std::size_t screensBefore = shownScreens.size();
      engine::Random::InitState(step.seed);
      adventure().clickOption(step.option);
      answerScreens(screensBefore, played);
    }
    played.page = adventure().isOpen() ? shown().currentDialogueId : 0;
    played.fights = fightsAsked;
    played.nodesFinished = nodesFinished - finishedBefore;
    for (std::size_t i = errorsBefore; i < log.errors().size(); ++i)
      if (!isScreenArt(log.errors()[i])) played.errors.push_back(log.errors()[i]);
    return played;
  }

  // What a player does on the screens an option opens over the event or after it.
  void answerScreens(std::size_t from, Played& played) {
    for (std::size_t i = from; i < shownScreens.size(); ++i) switch (shownScreens[i]) {
        case ModuleEnum::Treasure:
          played.treasures.push_back(ModulesManager::treasure->logic->dropIDs);
          kestrel::ui::HideViewCmd(ModuleEnum::Treasure).execute();
          break;
        case ModuleEnum::BattleLoots:
          for (std::size_t loot = 0; loot < ModulesManager::battle->model->boots.size(); ++loot)
            ModulesManager::battleLoots->logic->selectLoot(loot);
          kestrel::ui::HideViewCmd(ModuleEnum::BattleLoots).execute();
          break;
        case ModuleEnum::Rest:
          if (const auto cards = ModulesManager::rest->logic->upgradableCards(); !cards.empty())
            ModulesManager::rest->logic->levelUpCard(cards.front());
          kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute();
          break;
        default:
          break;
      }
  }
  // The stand's packs hold no screens and no art of the content; those load errors are expected.
  static bool isScreenArt(const std::string& line) {
    return line.find("pack '") != std::string::npos || line.find("could not be made") != std::string::npos ||
           line.find("no sound packs") != std::string::npos;
  }

  // What the exploration of one hero saw.
  struct Exploration {
    std::set<std::int32_t> pagesShown;
    std::map<OptionKey, bool> enabled;                // each offered option: enabled on some visit
    std::map<OptionKey, std::set<std::int32_t>> led;  // the pages (0: the end) an option led to
    std::map<OptionKey, std::vector<std::int32_t>> fights;
    std::map<OptionKey, std::vector<std::vector<std::int32_t>>> treasures;
    std::vector<std::string> faults;
  };

  static std::string pathText(const Start& start, const std::vector<Step>& steps) {
    std::string text = start.name;
    for (const Step& step : steps)
      text += ", option " + std::to_string(step.option + 1) + " (seed " + std::to_string(step.seed) + ")";
    return text;
  }

  Exploration explore(const TopInfoModel& hero) {
    Exploration seen;
    for (const Start& start : starts()) visit(hero, start, {}, play(hero, start, {}), seen);
    return seen;
  }
  // Checks how the path came to stand, and goes on depth-first over the options of its page.
  void visit(const TopInfoModel& hero, const Start& start, const std::vector<Step>& steps, const Played& played,
             Exploration& seen) {
    const std::string path = pathText(start, steps);
    for (const std::string& error : played.errors) seen.faults.push_back(path + " logged: " + error);
    if (played.page == 0) {
      // A fight takes the node over; otherwise the node is finished once, when the event and the
      // screens it opened are closed.
      const std::size_t finishes = played.fights.empty() ? 1 : 0;
      if (played.nodesFinished != finishes)
        seen.faults.push_back(path + " finished its map node " + std::to_string(played.nodesFinished) + " times");
      return;
    }
    if (steps.size() >= kMaxClicks) {
      seen.faults.push_back(path + " is still open after " + std::to_string(kMaxClicks) + " clicks");
      return;
    }
    seen.pagesShown.insert(played.page);
    const DialogueBaseVo& page = BaseData::DialogueBaseMap.at(played.page);
    const auto enabled = shown().optionEnabled;
    if (std::none_of(enabled.begin(), enabled.end(), [](bool on) { return on; }))
      seen.faults.push_back(path + " shows page " + std::to_string(played.page) + " with no option to take");
    for (const std::size_t option : offeredOptions(page)) {
      const OptionKey key{played.page, option};
      seen.enabled[key] = seen.enabled[key] || enabled[option];
      if (!enabled[option]) continue;
      const int seeds = outcomePages(page, option).size() > 1 ? kSeeds : 1;
      std::set<std::int32_t> ledTo;
      for (int seed = 1; seed <= seeds; ++seed) {
        std::vector<Step> longer = steps;
        longer.push_back({option, seed});
        const Played next = play(hero, start, longer);
        seen.led[key].insert(next.page);
        for (std::int32_t group : next.fights) seen.fights[key].push_back(group);
        for (const auto& drops : next.treasures) seen.treasures[key].push_back(drops);
        if (ledTo.insert(next.page).second) visit(hero, start, longer, next, seen);
      }
    }
  }

  NodeVo mapNode;  // the node every event is entered from
  TopInfoModel rich;
  TopInfoModel poor;
  std::vector<std::int32_t> fightsAsked;
};

template <class Container>
std::string joined(const Container& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + std::to_string(item);
  return text;
}

TEST_F(ContentEventsTest, EveryPageOfEveryEventAndStorySceneIsShownAndEveryPathEnds) {
  const Exploration seen = explore(rich);
  EXPECT_EQ(seen.faults, std::vector<std::string>{});

  std::vector<std::int32_t> neverShown;
  for (const auto& [id, page] : BaseData::DialogueBaseMap)
    if (!seen.pagesShown.contains(id)) neverShown.push_back(id);
  EXPECT_TRUE(neverShown.empty()) << "pages never shown: " << joined(neverShown);

  // Every offered option opens for the rich hero and, over the seeds, leads to each of its outcomes.
  for (const std::int32_t id : seen.pagesShown) {
    const DialogueBaseVo& page = BaseData::DialogueBaseMap.at(id);
    for (const std::size_t option : offeredOptions(page)) {
      const OptionKey key{id, option};
      EXPECT_TRUE(seen.enabled.at(key)) << "page " << id << " option " << option + 1 << " never opens";
      if (!seen.enabled.at(key)) continue;
      const std::set<std::int32_t> expected = outcomePages(page, option);
      const std::set<std::int32_t> led = seen.led.at(key);
      for (const std::int32_t next : expected)
        EXPECT_TRUE(led.contains(next)) << "page " << id << " option " << option + 1 << " never led to " << next;
    }
  }

  // The fights and treasures the events and stories hand the node to, and the tables hold them.
  const std::map<OptionKey, std::int32_t> fights = {
      {{113, 0}, 4},        // the tomb's guardian
      {{183, 0}, 6},        // the elder's restless bones
      {{221, 0}, 6},        // the haunted village, fought at once
      {{221, 1}, 6},        // or after taking its reward
      {{312, 0}, 5},        // the wolf king's ambush
      {{312, kBubble}, 5},  // its talk bubble takes the first option
  };
  std::map<OptionKey, std::int32_t> asked;
  for (const auto& [key, groups] : seen.fights) {
    ASSERT_EQ(std::set<std::int32_t>(groups.begin(), groups.end()).size(), 1u) << "page " << key.first;
    asked[key] = groups.front();
    EXPECT_FALSE(BaseData::BattleMapBaseMap[groups.front()].empty()) << "battle map group " << groups.front();
  }
  EXPECT_EQ(asked, fights);
  const std::map<OptionKey, std::vector<std::int32_t>> treasures = {{{150, 0}, {4}}, {{261, 0}, {6}}};
  std::map<OptionKey, std::vector<std::int32_t>> opened;
  for (const auto& [key, shownDrops] : seen.treasures) {
    opened[key] = shownDrops.front();
    for (const std::int32_t drop : shownDrops.front())
      EXPECT_TRUE(BaseData::DropBaseMap.contains(drop)) << "drop " << drop << " of page " << key.first;
  }
  EXPECT_EQ(opened, treasures);
}

TEST_F(ContentEventsTest, APoorHeroFindsTheCostlyOptionsClosedButNeverAPageWithoutAWayOn) {
  const Exploration seen = explore(poor);
  EXPECT_EQ(seen.faults, std::vector<std::string>{});
  struct Gate {
    std::int32_t page;
    std::size_t option;
    const char* price;
  };
  const Gate gates[] = {
      {101, 0, "5 HP"},     {141, 0, "40 stones"},      {191, 1, "a Qi Palm obtained in the run"},
      {211, 0, "6 max HP"}, {291, 1, "the sword case"}, {312, 1, "30 stones"},
  };
  for (const Gate& gate : gates) {
    const OptionKey key{gate.page, gate.option};
    ASSERT_TRUE(seen.enabled.contains(key)) << "page " << gate.page << " is not shown to the poor hero";
    EXPECT_FALSE(seen.enabled.at(key)) << "page " << gate.page << " option " << gate.option + 1 << " asks "
                                       << gate.price;
  }
}

TEST_F(ContentEventsTest, TheMapsEventNodesDrawEveryEventOfTheirPoolsAndNeedsKeepThePoorOut) {
  // The parameters of the map's event nodes that name pools rather than pages.
  std::set<std::int32_t> pools;
  for (const auto& [type, param] : mapNodeKinds())
    if (type == static_cast<std::int32_t>(LevelEventType::RANDOM) && !BaseData::DialogueBaseMap.contains(param))
      pools.insert(param);
  ASSERT_FALSE(pools.empty());
  const auto drawn = [&](const TopInfoModel& hero) {
    run() = hero;
    std::set<std::int32_t> pages;
    for (const std::int32_t pool : pools)
      for (int seed = 1; seed <= 400; ++seed) {
        shown().weightCostedMap.clear();
        engine::Random::InitState(seed);
        if (adventure().calculateRandomEvent(pool)) pages.insert(shown().currentDialogueId);
      }
    return pages;
  };
  std::set<std::int32_t> all;
  std::set<std::int32_t> needless;
  for (const auto& [pool, events] : BaseData::RandomEventBaseMap)
    for (const RandomEventBaseVo& event : events) {
      all.insert(event.dialogueId);
      if (event.unlockingType == modules::adventure::UnlockEventType::NONE) needless.insert(event.dialogueId);
    }
  EXPECT_EQ(drawn(rich), all);
  EXPECT_EQ(drawn(poor), needless);
  EXPECT_LT(needless.size(), all.size());
}

// (what the path does, start page, clicks, HP, max HP, lowest and highest money change, cards gained
// and lost)
struct EffectCase {
  const char* name;
  std::int32_t start;
  std::vector<std::size_t> clicks;
  std::int32_t hp, hpMax, moneyLow, moneyHigh;
  std::vector<std::int32_t> gained, lost;
};

TEST_F(ContentEventsTest, TheEffectsMetOnTheWayChangeTheRunAsTheirTypesSay) {
  const EffectCase cases[] = {
      {"the spring heals 20", 231, {0}, 20, 0, 0, 0, {}, {}},
      {"riding the wind costs 4 HP for 20 to 30 stones", 302, {1}, -4, 0, 20, 30, {}, {}},
      {"the scroll takes a Qi Palm for 40 to 50 stones", 191, {1}, 0, 0, 40, 50, {}, {10001}},
      {"the pavilion gives its sword art", 271, {0}, 0, 0, 0, 0, {11007}, {}},
      {"the wolf king takes 30 stones", 310, {kBubble, kBubble, 1}, 0, 0, -30, -30, {}, {}},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Step> steps;
    for (const std::size_t option : c.clicks) steps.push_back({option, 1});
    const Played played = play(rich, {c.name, static_cast<std::int32_t>(LevelEventType::RANDOM), c.start}, steps);
    EXPECT_EQ(played.errors, std::vector<std::string>{});
    EXPECT_EQ(run().hp - rich.hp, c.hp);
    EXPECT_EQ(run().hpMax - rich.hpMax, c.hpMax);
    EXPECT_GE(run().money - rich.money, c.moneyLow);
    EXPECT_LE(run().money - rich.money, c.moneyHigh);
    std::multiset<std::int32_t> before(rich.myCards.begin(), rich.myCards.end());
    std::multiset<std::int32_t> after(run().myCards.begin(), run().myCards.end());
    std::vector<std::int32_t> gained, lost;
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    EXPECT_EQ(gained, c.gained);
    EXPECT_EQ(lost, c.lost);
  }
}

}  // namespace
}  // namespace runtest
