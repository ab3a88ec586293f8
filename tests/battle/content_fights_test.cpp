// The game's own content in real fights: the tables and behaviour graphs of content/ over the fight
// stand. Every fight of chapter 1, played with each role's starting deck by a player who plays what
// the energy allows, ends, won or lost, in a bounded number of turns (summons, splits, thieves that
// flee, ghosts and the bosses' phases run as the data wires them); and every card, elixir and magic
// weapon of the game plays without a fault the fight reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "battle/card_choices.h"
#include "content_tables.h"
#include "effect_fixture.h"
#include "fight_stand.h"
#include "platform/log.h"

namespace battletest {
namespace {

using modules::battle::CardInstVo;
using modules::battle::InitiativeCardMode;
using modules::battle::MonsterLogic;

constexpr std::int32_t kFightGroup = 90;  // the one-row group each test plays
constexpr int kTurnLimit = 30;

// A stand-in for the hand and pile views that takes the first cards offered.
class FirstCardsChooser {
 public:
  explicit FirstCardsChooser(kestrel::basic::EventDispatcher& events) : hand_(events) {
    events.AddEventListener(modules::battle::BattleEvent::ShowStandardCardView,
                            kestrel::basic::Listener::of(this, &FirstCardsChooser::onPileChoice));
  }
  // Answers the open hand choice, if any, with the first cards it may take.
  void answer(const modules::battle::BattleModel& model) {
    if (!hand_.open()) return;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(hand_.open()->count, 0)),
                                             model.myCurrentCardList.size());
    std::vector<std::size_t> first(count);
    for (std::size_t i = 0; i < count; ++i) first[i] = i;
    hand_.pick(first);
  }

 private:
  void onPileChoice(kestrel::basic::EventData& e) {
    const auto choice = modules::battle::PileCardChoice::of(e);
    modules::battle::answerPileChoice(choice, modules::battle::firstCards(choice.offered, choice.count));
  }
  HandChoiceView hand_;
};

class ContentTables : public FightStand {
 protected:
  void SetUp() override {
    const std::vector<std::string> errors = loadContentTables(game.app);
    ASSERT_TRUE(errors.empty()) << errors.front();
    packtest::fs::copy(contentDir() / "ai", streaming / "ai", packtest::fs::copy_options::recursive);
    // The stand's battle pack has one monster view; the monsters' own views are art.
    for (auto& [id, monster] : BaseData::MonsterBaseMap) monster.resource = "wolfView";
    useRole(1);
  }
  void TearDown() override { forgetContentTables(); }

  // The role's starting deck and HP.
  void useRole(std::int32_t roleID) {
    const RoleBaseVo& role = BaseData::RoleBaseMap.at(roleID);
    deck(role.card.value_or(std::vector<std::int32_t>{}));
    topInfo.model->hp = topInfo.model->hpMax = role.propSn;
  }

  // Error lines other than those of art and sound the stand does not carry (the graphs' trace lines
  // are debug lines).
  std::vector<std::string> unexpectedErrors() const {
    std::vector<std::string> left;
    for (const std::string& line : log.errors()) {
      const bool art = line.find("pack '") != std::string::npos ||
                       line.find("could not be made") != std::string::npos ||
                       line.find("no sound packs") != std::string::npos;
      if (!art) left.push_back(line);
    }
    return left;
  }

  std::shared_ptr<MonsterLogic> firstTarget() const {
    for (const auto& monster : model.enemyStates)
      if (monster->isValidAttackTarget()) return monster;
    return nullptr;
  }
  bool playable(const CardInstVo& card) const {
    if (card.InitiativeCard == InitiativeCardMode::PASSIVE) return false;
    if (card.InitiativeCard == InitiativeCardMode::DRAW_CARD_COUNT &&
        static_cast<std::int32_t>(model.drawcardList.size()) > card.limitValue)
      return false;
    return battle.logic->isMPReady(card);
  }
  // Plays hand cards from the left while the energy lasts; a card the fight refuses is not tried again.
  void playTurn() {
    std::vector<const CardInstVo*> refused;
    for (int plays = 0; plays < 20 && !finished(); ++plays) {
      const auto& hand = model.myCurrentCardList;
      const auto next = std::find_if(hand.begin(), hand.end(), [&](const auto& card) {
        return playable(*card) && std::find(refused.begin(), refused.end(), card.get()) == refused.end();
      });
      if (next == hand.end()) return;
      const std::shared_ptr<CardInstVo> card = *next;
      playInstance(card, firstTarget());
      chooser.answer(model);
      if (std::find(hand.begin(), hand.end(), card) != hand.end()) refused.push_back(card.get());
    }
  }

  engine::Log::Capture log;
  FirstCardsChooser chooser{game.dispatchers.global};
};

// (role, battle map group, row)
using FightCase = std::tuple<std::int32_t, std::int32_t, std::size_t>;
class ContentFight : public ContentTables, public ::testing::WithParamInterface<FightCase> {};

TEST_P(ContentFight, EndsWithinTheTurnLimit) {
  const auto [role, group, row] = GetParam();
  useRole(role);
  const auto found = BaseData::BattleMapBaseMap.find(group);
  ASSERT_NE(found, BaseData::BattleMapBaseMap.end()) << "battle map group " << group;
  ASSERT_LT(row, found->second.size()) << "battle map group " << group;
  BaseData::BattleMapBaseMap[kFightGroup] = {found->second[row]};
  battle.logic->loadBattle(1, kFightGroup);
  ASSERT_TRUE(stepUntil([this] { return model.battleTurnState == BattleTurnState::MY_TURN && handDrawn(); }));
  int turns = 0;
  while (!finished() && turns < kTurnLimit) {
    playTurn();
    if (finished()) break;
    ASSERT_TRUE(endTurn()) << "turn " << turns << " did not come back to the player";
    ++turns;
  }
  EXPECT_TRUE(finished()) << "layout " << found->second[row].fbID << " still fights after " << kTurnLimit << " turns";
  EXPECT_EQ(unexpectedErrors(), std::vector<std::string>{});
}

class ContentCards : public ContentTables {};

// Cards, elixirs and magic weapons alike: the elixir bar and the weapons play their records as cards
// that never were in the hand.
TEST_F(ContentCards, EveryPlayableCardElixirAndWeaponPlaysAgainstAMonsterThatOutlastsThemAll) {
  BaseData::MonsterBaseMap.at(2004).maxHp = 100000;
  BaseData::BattleMapBaseMap[kFightGroup] = {BaseData::BattleMapBaseMap.at(2).front()};
  BaseData::BattleMapBaseMap[kFightGroup].front().fbID = 9;  // the mountain goblin alone
  battle.logic->loadBattle(1, kFightGroup);
  ASSERT_TRUE(stepUntil([this] { return model.battleTurnState == BattleTurnState::MY_TURN && handDrawn(); }));
  int played = 0;
  for (const auto& [id, record] : BaseData::CardBaseMap) {
    if (record.InitiativeCard != InitiativeCardMode::INITIATE) continue;
    SCOPED_TRACE("card " + std::to_string(id));
    const bool inHand = record.itemType == modules::battle::CardItemType::CARD;
    model.myState->mp = 10;
    const std::shared_ptr<CardInstVo> card = CardInstVo::create(record);
    if (inHand) model.myCurrentCardList.push_back(card);
    bool immediate = true;
    battle.logic->useCardForFight(card, {}, immediate);
    if (!immediate) {
      pointAt(*firstTarget());
      battle.logic->attackEnemy();
      game.dispatchers.global.DispatchEvent(modules::battle::BattleEvent::OnTargetArrowUseSuccess, 1);
    }
    ASSERT_TRUE(stepUntil(
        [&] {
          chooser.answer(model);
          return !model.attacking;
        },
        120));
    ASSERT_FALSE(finished());
    if (inHand) {
      EXPECT_EQ(std::ranges::count(model.myCurrentCardList, card), 0) << "the card stayed in the hand";
    }
    ++played;
  }
  EXPECT_GT(played, 180);
  EXPECT_EQ(unexpectedErrors(), std::vector<std::string>{});
}

// Every role against the early and later fights, the elites, the event and story fights and the bosses.
std::vector<FightCase> allFights() {
  std::vector<FightCase> fights;
  for (std::int32_t role = 1; role <= 4; ++role)
    for (const auto& [group, rows] :
         std::vector<std::pair<std::int32_t, std::size_t>>{{1, 6}, {2, 12}, {3, 3}, {4, 1}, {5, 1}, {6, 2}, {9, 2}})
      for (std::size_t row = 0; row < rows; ++row) fights.emplace_back(role, group, row);
  return fights;
}
std::string fightName(const ::testing::TestParamInfo<FightCase>& info) {
  return "role" + std::to_string(std::get<0>(info.param)) + "_group" + std::to_string(std::get<1>(info.param)) +
         "_row" + std::to_string(std::get<2>(info.param));
}
INSTANTIATE_TEST_SUITE_P(Chapter1, ContentFight, ::testing::ValuesIn(allFights()), fightName);

}  // namespace
}  // namespace battletest
