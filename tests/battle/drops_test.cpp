// Drops: rolling drop tables into loot, drawing offered cards by weight, stolen money, and taking
// loot entries into the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "drops_fixture.h"
#include "platform/log.h"
#include "platform/random.h"

using modules::battle::DropItemType;
using modules::battle::ItemHooks;
using modules::battle::LootList;
using modules::battle::LootVo;
using modules::battle::RoleGoneType;

namespace {

// Runs the model's drop rolling and the logic's loot taking against small tables built in code. A
// drop row names an item group, an item of the group names a reward type, an amount range and a
// card pool, and the pool lists the cards that can be drawn. The random rolls are repeated over
// fixed seeds, and the amounts or card IDs that turned up are compared as a set. The later tests
// skip the tables, hand loot entries straight to the battle logic, and read the run's money and
// cards, the item hooks and the count of BootsChanged events.
constexpr int kSeeds = 200;

class DropsTest : public battletest::DropsFixture {
 protected:
  // The three IDs form one chain: rows of drop 1 point at item group 50, whose items draw from
  // pool 10.
  static constexpr std::int32_t kDrop = 1;
  static constexpr std::int32_t kItems = 50;
  static constexpr std::int32_t kPool = 10;

  // The card IDs offered by count-card draws from the pool over many seeds.
  std::set<std::int32_t> offeredOverSeeds(std::int32_t count) const {
    // The union of all draws. An ID in it can be offered; one missing from it came up in none of
    // the 200 seeds, which is how the tests show that a card has no weight.
    std::set<std::int32_t> offered;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Seeding before every draw makes a failing seed repeatable on its own, whatever was drawn
      // before it.
      engine::Random::InitState(seed);
      for (const std::int32_t id : model.getLootsFromCardDropGroup(kPool, count)) offered.insert(id);
    }
    return offered;
  }
  // selItems is left unset, so the entry offers no choice until a test fills it in.
  static std::shared_ptr<LootVo> loot(std::int32_t bootType, std::int32_t itemID, std::int32_t count = 1) {
    auto vo = std::make_shared<LootVo>();
    vo->bootType = bootType;
    vo->itemID = itemID;
    vo->count = count;
    return vo;
  }
};

TEST_F(DropsTest, ARowDropsAtItsChancePerTenThousand) {
  // Minimum and maximum are equal, so the row's chance is the only thing left to the dice.
  dropItem(kItems, DropItemType::MONEY, 0, 5, 5);
  struct Case {
    std::int32_t rate;
    std::size_t loots;
  };
  // The two ends of the range are the rates with a certain result, so every single seed can be
  // asserted.
  for (const Case c : {Case{10000, 1}, Case{0, 0}}) {
    // dropRow appends. Without the clear, the second case would still hold the row at 10000 and
    // yield one loot instead of none.
    BaseData::DropBaseMap.clear();
    dropRow(kDrop, c.rate, kItems);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      engine::Random::InitState(seed);
      ASSERT_EQ(model.getLootsFromDropIDs({kDrop}).size(), c.loots) << "rate " << c.rate << ", seed " << seed;
    }
  }
}

TEST_F(DropsTest, MoneyIsAnAmountFromMinToMaxInclusiveWithoutAnItem) {
  dropRow(kDrop, 10000, kItems);
  dropItem(kItems, DropItemType::MONEY, 0, 5, 7);
  std::set<std::int32_t> amounts;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    engine::Random::InitState(seed);
    const LootList loots = model.getLootsFromDropIDs({kDrop});
    ASSERT_EQ(loots.size(), 1u);
    EXPECT_EQ(loots[0]->bootType, DropItemType::MONEY);
    EXPECT_EQ(loots[0]->itemID, 0);
    EXPECT_FALSE(loots[0]->selItems);
    amounts.insert(loots[0]->count);
  }
  // Equality checks both directions: nothing outside 5 to 7 appears, and both ends are really
  // reached.
  EXPECT_EQ(amounts, (std::set<std::int32_t>{5, 6, 7}));
}

TEST_F(DropsTest, RowsOfSeveralDropsRollInOrderAndTheMapsRewardListIsRolledAsIs) {
  dropRow(kDrop, 10000, kItems);
  dropItem(kItems, DropItemType::MONEY, 0, 3, 3);
  dropRow(2, 10000, 60);
  dropItem(60, DropItemType::MONEY, 0, 9, 9);
  // Drop 2 is listed before drop 1, so the amounts must come out as 9, then 3: list order counts,
  // not ID order.
  const std::optional<std::vector<std::int32_t>> reward = std::vector<std::int32_t>{2, kDrop};
  const LootList loots = model.getLootsFromDropIDs(reward);
  ASSERT_EQ(loots.size(), 2u);
  EXPECT_EQ(loots[0]->count, 9);
  EXPECT_EQ(loots[1]->count, 3);
  // An empty optional stands for a map without a reward list and rolls nothing.
  EXPECT_TRUE(model.getLootsFromDropIDs(std::optional<std::vector<std::int32_t>>{}).empty());
}

TEST_F(DropsTest, ChoiceLootOffersDistinctCardsAndItemLootOneItem) {
  // Five cards for at most three choices, so a repeated card would be a fault of the draw and not
  // a shortage of cards.
  for (std::int32_t id = 101; id <= 105; ++id) poolCard(kPool, id, 10);
  struct Case {
    std::int32_t rewardType;
    std::int32_t count;
    std::size_t offered;  // 0: an item without choices
  };
  for (const Case c : {Case{DropItemType::CARD, 3, 3}, Case{DropItemType::BOSS_ITEM, 2, 2},
                       Case{DropItemType::DRUG, 2, 0}, Case{DropItemType::MAGIC_WEAPON, 1, 0}}) {
    // Both tables are appended to, so an item of the case before would stay in group 50 and could
    // be rolled instead. The pool is the same for all cases and is kept.
    BaseData::DropBaseMap.clear();
    BaseData::DropItemBaseMap.clear();
    dropRow(kDrop, 10000, kItems);
    dropItem(kItems, c.rewardType, kPool, c.count, c.count);
    for (int seed = 1; seed <= 50; ++seed) {
      engine::Random::InitState(seed);
      const LootList loots = model.getLootsFromDropIDs({kDrop});
      ASSERT_EQ(loots.size(), 1u);
      const LootVo& l = *loots[0];
      EXPECT_EQ(l.bootType, c.rewardType);
      EXPECT_EQ(l.count, c.count);
      EXPECT_TRUE(l.itemID >= 101 && l.itemID <= 105) << l.itemID;
      // An elixir entry with a count of 2 still names one item and carries no list of choices.
      if (c.offered == 0) {
        EXPECT_FALSE(l.selItems) << "reward type " << c.rewardType;
        continue;
      }
      ASSERT_TRUE(l.selItems);
      EXPECT_EQ(l.selItems->size(), c.offered);
      // A set drops duplicates, so an equal size proves that the choices are distinct.
      EXPECT_EQ(std::set<std::int32_t>(l.selItems->begin(), l.selItems->end()).size(), c.offered);
      // The first choice doubles as the entry's own item, which is what a card entry gives when it
      // is taken without a chosen card.
      EXPECT_EQ(l.itemID, l.selItems->front());
    }
  }
}

TEST_F(DropsTest, ACardObtainedTwiceAtHalfWeightPerCopyIsNotOfferedWhileOthersHaveWeight) {
  // The reductions add up per copy instead of compounding: two copies take 2 * 50% off the weight
  // of 10 and leave 0, while one copy leaves 5.
  poolCard(kPool, 101, 10).reduceWeight = 50;
  for (std::int32_t id = 102; id <= 104; ++id) poolCard(kPool, id, 10);
  topInfo.model->cardGetCountDic[101] = 2;
  // Exactly three cards keep a weight and three are asked for, so the draw never has to fall back
  // to the initial weights.
  EXPECT_EQ(offeredOverSeeds(3), (std::set<std::int32_t>{102, 103, 104}));

  topInfo.model->cardGetCountDic[101] = 1;  // one copy halves it: still offered
  EXPECT_TRUE(offeredOverSeeds(3).contains(101));
}

TEST_F(DropsTest, TooFewWeightedCardsFallBackToTheInitialWeights) {
  poolCard(kPool, 101, 10).reduceWeight = 50;
  poolCard(kPool, 102, 10);
  poolCard(kPool, 103, 10);
  // Card 101 drops to weight 0, which leaves two weighted cards for three picks. The draw then
  // goes by the initial weights, where 101 counts 10 again.
  topInfo.model->cardGetCountDic[101] = 2;
  for (int seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    std::vector<std::int32_t> ids = model.getLootsFromCardDropGroup(kPool, 3);
    // The order of the picks is random; only which cards were picked matters here.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{101, 102, 103}));
  }
}

TEST_F(DropsTest, AnOfferNeverRepeatsACardAndASingleCardComesForEveryPick) {
  poolCard(kPool, 101, 10);
  poolCard(kPool, 102, 0);
  poolCard(kPool, 103, 0);
  // Falling back to the initial weights does not help, as 102 and 103 are 0 there too. The offer
  // comes out shorter than asked instead of repeating 101.
  EXPECT_EQ(model.getLootsFromCardDropGroup(kPool, 3), (std::vector<std::int32_t>{101}));
  BaseData::DropGroupBaseMap.clear();
  // With the pool's rows cleared, 101 is its only card. A pool of one card skips the weights and
  // the ban on repeats: both picks are 101 even at weight 0.
  poolCard(kPool, 101, 0);
  EXPECT_EQ(model.getLootsFromCardDropGroup(kPool, 2), (std::vector<std::int32_t>{101, 101}));
}

TEST_F(DropsTest, PersonalityAxesMoveTheWeightByTheirAffinities) {
  struct Case {
    std::array<std::int32_t, 3> personality;
    std::int32_t justice, intelligence, slaughter;
    bool offered;  // the card of initial weight 0 gains a weight
  };
  // An axis of 100 with an affinity of 10 adds 100 * 10 / 100 = 10 to the weight, while 99 * 1 /
  // 100 is cut down to 0.
  const Case cases[] = {
      {{100, 0, -100}, 10, 0, 10, false},                                // +10 - 10 cancel out
      {{100, 0, 0}, 10, 0, 0, true},                                     // justice reads axis 0
      {{0, 100, 0}, 0, 10, 0, true},                                     // intelligence reads axis 1
      {{0, 0, 100}, 0, 0, 10, true},                                     // slaughter reads axis 2
      {{0, 100, 0}, 10, 0, 10, false},    {{99, 0, 0}, 1, 0, 0, false},  // each affinity counts in whole hundredths
  };
  for (const Case& c : cases) {
    BaseData::DropGroupBaseMap.clear();
    // Starting from 0, this card can be offered only if the personality adds weight. The record is
    // reused by every case, so all three affinities are set each time.
    CardBaseVo& moved = poolCard(kPool, 101, 0);
    moved.justiceWeight = c.justice;
    moved.intelligenceWeight = c.intelligence;
    moved.slaughterWeight = c.slaughter;
    // A second card with weight keeps the pool from being a pool of one, whose card would come up
    // without any weight.
    poolCard(kPool, 102, 10);
    topInfo.model->personality = c.personality;
    EXPECT_EQ(offeredOverSeeds(1).contains(101), c.offered)
        << "personality " << c.personality[0] << "," << c.personality[1] << "," << c.personality[2];
  }
}

TEST_F(DropsTest, APoolOnlyForAnotherRoleGivesNothingAndItsRowDropsNothing) {
  // The run's role is 2 and both cards belong to role 3, so the filter leaves the pool empty.
  poolCard(kPool, 101, 10, kRole + 1);
  poolCard(kPool, 102, 10, kRole + 1);
  dropRow(kDrop, 10000, kItems);
  dropItem(kItems, DropItemType::CARD, kPool, 1, 1);
  EXPECT_TRUE(model.getLootsFromCardDropGroup(kPool, 1).empty());
  // The row itself hits at 10000, but with no card to give it adds no entry at all, not an entry
  // without an item.
  EXPECT_TRUE(model.getLootsFromDropIDs({kDrop}).empty());

  // The other role's cards stay in the pool, so the single result shows that the filter works per
  // card.
  poolCard(kPool, 103, 10, kRole);
  EXPECT_EQ(model.getLootsFromCardDropGroup(kPool, 1), (std::vector<std::int32_t>{103}));
}

TEST_F(DropsTest, AMissingPoolIsLoggedAndGivesNothing) {
  // The capture has to exist before the call, since it is asked afterwards for the errors logged
  // meanwhile.
  const engine::Log::Capture capture;
  EXPECT_TRUE(model.getLootsFromCardDropGroup(77, 2).empty());
  EXPECT_EQ(capture.errors(), (std::vector<std::string>{"DropGroupBaseMap 表里不存在id=77"}));
}

TEST_F(DropsTest, ThePoolOfSeveralIsPickedByWeight) {
  poolCard(kPool, 101, 10);
  poolCard(20, 201, 10);
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    // Weights belong to pools by position: pool 10 has 0 and pool 20 has 5, so every seed must
    // pick pool 20.
    EXPECT_EQ(model.getLootsFromCardDropGroup({kPool, 20}, {0, 5}, 1), (std::vector<std::int32_t>{201}));
  }
  // Without weights no pool can be picked, and the result is empty.
  EXPECT_TRUE(model.getLootsFromCardDropGroup({kPool, 20}, {}, 1).empty());
}

TEST_F(DropsTest, StolenMoneyComesFirstTheLaterMonsterFirstUnlessItEscaped) {
  dropRow(kDrop, 10000, kItems);
  dropItem(kItems, DropItemType::MONEY, 0, 5, 5);
  auto first = monster(1, 1);
  auto second = monster(2, 1);
  auto escaped = monster(3, 1);
  first->stealMoney = 30;
  second->stealMoney = 20;
  escaped->stealMoney = 50;
  escaped->roleGoneType = RoleGoneType::ESCAPE;
  // The order of this list decides the order of the stolen entries, which are read from its end.
  model.enemyStates = {first, second, escaped};

  EXPECT_EQ(model.rollDrops({kDrop}).size(), 1u);  // the rows alone leave the thieves their money
  EXPECT_EQ(first->stealMoney, 30);
  // Unlike rollDrops, this call also empties the thieves' pockets: 20 from the second, 30 from the
  // first, then the rolled 5. The escaped monster keeps its 50.
  const LootList loots = model.getLootsFromDropIDs({kDrop});
  ASSERT_EQ(loots.size(), 3u);
  EXPECT_EQ(loots[0]->bootType, DropItemType::STEALED);
  EXPECT_EQ(loots[0]->count, 20);
  EXPECT_EQ(loots[1]->bootType, DropItemType::STEALED);
  EXPECT_EQ(loots[1]->count, 30);
  EXPECT_EQ(loots[2]->bootType, DropItemType::MONEY);
  EXPECT_EQ(first->stealMoney, 0);
  EXPECT_EQ(second->stealMoney, 0);
  EXPECT_EQ(escaped->stealMoney, 50);
  EXPECT_EQ(model.getLootsFromDropIDs(std::vector<std::int32_t>{}).size(), 0u);  // given back once only
}

TEST_F(DropsTest, EachKindOfLootGoesIntoTheRun) {
  std::vector<std::int32_t> drugs, weapons;
  // The hooks refer to locals of this test; the fixture's destructor resets them, so no later test
  // can call into dead variables. Returning true reports the elixir as accepted.
  ItemHooks::instance().addDrug = [&](std::int32_t id) {
    drugs.push_back(id);
    return true;
  };
  ItemHooks::instance().addMagicWeapon = [&](std::int32_t id) { weapons.push_back(id); };
  // Its ID differs from that of every entry below, so the results show whether the choice or the
  // entry's own item was taken.
  const CardBaseVo chosen = card(305, 1);
  Counter changes;
  count(changes, modules::battle::BattleEvent::BootsChanged);
  modules::battle::BattleLogic& logic = *battle.logic;

  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::MONEY, 0, 40), nullptr));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::STEALED, 0, 2), nullptr));
  EXPECT_EQ(topInfo.model->money, 42);
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::CARD, 301), nullptr));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::CARD, 301), &chosen));
  EXPECT_EQ(topInfo.model->myCards, (std::vector<std::int32_t>{301, 305}));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::DRUG, 302), &chosen));
  EXPECT_EQ(drugs, (std::vector<std::int32_t>{302}));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::MAGIC_WEAPON, 303), &chosen));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::BOSS_ITEM, 304), &chosen));
  EXPECT_TRUE(logic.fetchLootComm(*loot(DropItemType::BOSS_ITEM, 304), nullptr));
  // A plain magic weapon ignores the choice and gives 303. A boss item gives the chosen 305, or
  // its own 304 when nothing was chosen.
  EXPECT_EQ(weapons, (std::vector<std::int32_t>{303, 305, 304}));
  // A kind without a branch of its own still counts as taken and is announced.
  EXPECT_TRUE(logic.fetchLootComm(*loot(99, 306), nullptr));
  // One event for each of the nine calls above.
  EXPECT_EQ(changes.seen, 9);
}

TEST_F(DropsTest, ARefusedElixirStaysInItsSlotAndATakenEntryLeavesAnEmptySlot) {
  bool slotFree = false;
  ItemHooks::instance().addDrug = [&](std::int32_t) { return slotFree; };
  model.boots = {loot(DropItemType::MONEY, 0, 5), loot(DropItemType::DRUG, 302)};
  // The copy holds the same pointers, so the comparisons below check that the very same entries
  // are in place.
  const LootList before = model.boots;
  Counter changes;
  count(changes, modules::battle::BattleEvent::BootsChanged);

  battle.logic->fetchLoot(1);
  EXPECT_EQ(model.boots, before);
  // A refused entry is announced twice, a taken one once, and a call that finds nothing not at
  // all. That makes 2 + 1 = 3 at the end.
  EXPECT_EQ(changes.seen, 2);

  slotFree = true;
  battle.logic->fetchLoot(1);
  // The slot is emptied, not erased, so the indices of the other entries stay valid.
  EXPECT_EQ(model.boots, (LootList{before[0], nullptr}));
  battle.logic->fetchLoot(1);  // an empty slot
  battle.logic->fetchLoot(5);  // no slot
  EXPECT_EQ(changes.seen, 3);
}

TEST_F(DropsTest, AnEntryIsTakenByIdentityWithTheChosenCard) {
  // For a card entry the count is the number of choices, not of copies: only the one chosen card
  // ends up in the run.
  const auto offer = loot(DropItemType::CARD, 301, 2);
  offer->selItems = std::vector<std::int32_t>{301, 302};
  model.boots = {loot(DropItemType::MONEY, 0, 5), offer};
  const CardBaseVo chosen = card(302, 1);

  // The copy has equal fields but another address, and entries are looked up by pointer.
  battle.logic->fetchLoot(std::make_shared<LootVo>(*offer), &chosen);  // an equal entry, not this one
  EXPECT_TRUE(topInfo.model->myCards.empty());
  battle.logic->fetchLoot(offer, &chosen);
  EXPECT_EQ(topInfo.model->myCards, (std::vector<std::int32_t>{302}));
  EXPECT_EQ(model.boots.size(), 2u);
  EXPECT_EQ(model.boots[1], nullptr);
  battle.logic->fetchLoot(offer, &chosen);  // taken already
  EXPECT_EQ(topInfo.model->myCards.size(), 1u);
}

TEST_F(DropsTest, RemovingAnEntryShrinksTheList) {
  const LootList boots = {loot(DropItemType::MONEY, 0, 5), loot(DropItemType::CARD, 301)};
  model.boots = boots;
  Counter changes;
  count(changes, modules::battle::BattleEvent::BootsChanged);
  // Removal erases the slot, so later entries move up, whereas fetchLoot leaves a null in place.
  battle.logic->removeBoot(boots[0]);
  EXPECT_EQ(model.boots, (LootList{boots[1]}));
  // The entry is gone already, so neither the list nor the event count changes.
  battle.logic->removeBoot(boots[0]);
  EXPECT_EQ(changes.seen, 1);
}

}  // namespace
