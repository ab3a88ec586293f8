// The choices before a new run: the preselected role, the nine drawn traits, the selection of at
// most three and the personality they add up to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "run/passport/role_creation.h"
#include "run/passport_world.h"

using modules::passport::RoleCreation;

namespace {

using Axes = std::array<std::int32_t, 3>;

// Role 1 comes first in the table but is locked, role 2 is the first open one, role 3 is a second
// open one to switch to, and role 4 waits for role 2. The weighted traits use their ID as weight
// and add 1 to the first axis.
class RoleCreationTest : public passporttest::PassportWorld {
 protected:
  RoleCreationTest() {
    role(1, 2, {2});
    role(2, 0);
    role(3, 0);
    // unlockDesc is a key into the language table, not the text itself; the notice shown is the
    // entry added below.
    role(4, 1, {2}).unlockDesc = "unlock_4";
    BaseData::LanguageBaseMap["unlock_4"].cnLanguage = std::vector<std::string>{"clear a run with role 2"};
    // Twelve weighted traits (IDs 10..21) and one that can never come.
    for (std::int32_t id = 10; id < 22; ++id) trait(id, id, 1);
    trait(999, 0);
  }
  Axes runPersonality() const { return topInfo->model->personality; }
};

// Role 1 is passed over because it needs two cleared roles and none are recorded. With an empty
// table there is nothing to select and the result is -1.
TEST_F(RoleCreationTest, PreselectsTheFirstRoleOpenFromTheStart) {
  EXPECT_EQ(RoleCreation::preselectedRole(), 2);
  EXPECT_EQ(RoleCreation().selectedRole(), 2);
  BaseData::RoleBaseMap.clear();
  EXPECT_EQ(RoleCreation::preselectedRole(), -1);
}

TEST_F(RoleCreationTest, PreselectsTheFirstOpenRoleOfTheTableAsWrittenNotTheLowestID) {
  // Emptied so that the entries take their places in the order of the calls below. The table keeps
  // that order, so role 3 comes before role 1, although both are open.
  BaseData::RoleBaseMap.clear();
  role(3, 0);
  role(4, 1, {2});
  role(1, 0);
  EXPECT_EQ(RoleCreation::preselectedRole(), 3);
}

TEST_F(RoleCreationTest, DrawsNineDifferentWeightedTraits) {
  // One draw could meet the rule by luck, so many seeds are tried; the seed in each message lets a
  // failing draw be repeated.
  for (int seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<std::int32_t> traits = RoleCreation::drawTraits();
    ASSERT_EQ(traits.size(), 9u) << "seed " << seed;
    EXPECT_EQ(std::set<std::int32_t>(traits.begin(), traits.end()).size(), 9u) << "seed " << seed;
    for (std::int32_t id : traits) EXPECT_TRUE(id >= 10 && id < 22) << "seed " << seed << " drew " << id;
  }
}

TEST_F(RoleCreationTest, OffersEveryWeightedTraitWhenThereAreFewerThanNine) {
  BaseData::InitialDispositionBaseMap.clear();
  trait(3, 5);
  trait(7, 1);
  trait(8, 0);
  std::vector<std::int32_t> traits = RoleCreation::drawTraits();
  // The draw order is random and not part of the rule, so it is sorted away. Trait 8 has weight 0
  // and is left out.
  std::sort(traits.begin(), traits.end());
  EXPECT_EQ(traits, (std::vector<std::int32_t>{3, 7}));
}

TEST_F(RoleCreationTest, ATraitIdOutsideTheWeightListIsRefusedNamingIt) {
  // The first ID past the range; the fixture's 999 is the last one allowed. One such entry makes
  // the whole draw fail.
  trait(1000, 1);
  try {
    RoleCreation::drawTraits();
    ADD_FAILURE() << "trait 1000 was drawn from";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "trait 1000: trait IDs must lie in 0..999");
  }
}

// The axes are the sums of justice and intelligence and the negated sum of massacre. Traits 1, 2
// and 4 give 5 + 2 = 7, 7 + 2 = 9 and -2; without trait 2 the second axis falls back to 2. Each
// toggle writes the result into the run state.
TEST_F(RoleCreationTest, KeepsTheThreeLatestTraitsAndWritesTheirSumsAtOnce) {
  BaseData::InitialDispositionBaseMap.clear();
  trait(1, 1, 5, 0, 0);
  trait(2, 1, 0, 7, 0);
  trait(3, 1, 0, 0, 20);
  trait(4, 1, 2, 2, 2);
  RoleCreation creation;
  // With fewer than nine traits all of them are offered, so the toggles below can rely on these
  // IDs whatever the seed.
  EXPECT_EQ(creation.traits().size(), 4u);

  creation.toggleTrait(3);
  EXPECT_EQ(runPersonality(), (Axes{0, 0, -20}));  // massacre lowers the third axis
  creation.toggleTrait(1);
  creation.toggleTrait(2);
  creation.toggleTrait(4);  // the fourth drops the earliest
  EXPECT_EQ(creation.selectedTraits(), (std::deque<std::int32_t>{1, 2, 4}));
  EXPECT_EQ(runPersonality(), (Axes{7, 9, -2}));

  creation.toggleTrait(2);   // a second click deselects
  creation.toggleTrait(99);  // not on offer
  EXPECT_EQ(creation.selectedTraits(), (std::deque<std::int32_t>{1, 4}));
  EXPECT_EQ(runPersonality(), (Axes{7, 2, -2}));
  EXPECT_EQ(creation.personality(), runPersonality());
}

// Role 4 needs role 2 cleared, which it is not. The refused choice must leave role, offered traits
// and selection as they were.
TEST_F(RoleCreationTest, ALockedRoleOnlyShowsItsUnlockNotice) {
  RoleCreation creation;
  const std::vector<std::int32_t> traits = creation.traits();
  creation.toggleTrait(traits.front());

  EXPECT_FALSE(creation.chooseRole(4));
  EXPECT_EQ(flashTips, std::vector<std::string>{"clear a run with role 2"});
  EXPECT_EQ(creation.selectedRole(), 2);
  EXPECT_EQ(creation.traits(), traits);
  EXPECT_EQ(creation.selectedTraits().size(), 1u);
}

TEST_F(RoleCreationTest, ChoosingAnOpenRoleDrawsNewTraitsAndClearsTheSelection) {
  // Fixed so that the second draw is known to differ from the first; with a free seed the two
  // could be equal by chance.
  engine::Random::InitState(7);
  RoleCreation creation;
  const std::vector<std::int32_t> first = creation.traits();
  creation.toggleTrait(first.front());
  // Holds for whichever trait comes first, since each weighted one has justice 1. It makes sure
  // that there is something for the choice of role to reset.
  ASSERT_NE(runPersonality(), (Axes{0, 0, 0}));

  EXPECT_TRUE(creation.chooseRole(3));
  EXPECT_EQ(creation.selectedRole(), 3);
  EXPECT_NE(creation.traits(), first);
  EXPECT_TRUE(creation.selectedTraits().empty());
  EXPECT_EQ(runPersonality(), (Axes{0, 0, 0}));
  EXPECT_TRUE(flashTips.empty());
}

}  // namespace
