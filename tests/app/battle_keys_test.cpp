// The fight by keyboard on the real battle screen: every key of the fight, aiming a card with the
// arrows and Tab, cancelling, an end-turn key the unclickable button ignores, the hand's choice, and
// whole fights won and lost with no pointer at all.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/roles/battle_access.h"
#include "battle/roles/monster_logic.h"
#include "battle_panel_stand.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/hand_key_labels.h"

namespace battlepaneltest {
namespace {

using modules::battle::BattleCardView;
using modules::battle::CardInstVo;
using modules::battle::MonsterLogic;

// Drives the battle screen with injected key presses and checks the outcome both in the model and
// in the nodes on screen. The fixture boots a fight against a fixed row of two monsters and
// records target highlights from a dispatcher event. A test looks up a card's index in the model's
// hand, turns it into a key and presses it, then waits for the model's attacking flag to clear
// before it reads hit points or hand size. An index goes stale once a card is played, so the
// whole-fight loop looks it up again for each play.
constexpr std::int32_t kTwoRats = 2;  // the group's row of two monsters side by side

class BattleKeysTest : public BattlePanelStand {
 protected:
  BattleKeysTest() : BattlePanelStand(kTwoRats) {
    // Member initializers run before the constructor body, so hearLight is already bound here.
    global().AddEventListener(BattleEvent::AttackTargetSelTip, hearLight);
    stand.seconds(2.5);  // the turn's banner has gone
  }
  // Unregisters while hearLight and the map it writes to still exist; the game belongs to the base
  // class and is destroyed later.
  ~BattleKeysTest() override { global().RemoveEventListener(BattleEvent::AttackTargetSelTip, hearLight); }

  BattleCardView& hand() const { return *stand.find("MyCards").GetComponent<BattleCardView>(); }
  bool aiming() const { return stand.find("topLayer/cardTargetArrow").activeInHierarchy(); }
  // Maps a zero-based hand index to its key: 0 gives the 1 key, 8 gives the 9 key, and 9 or more
  // gives the 0 key. Past ten cards the keys are no longer distinct.
  static SDL_Keycode keyOf(std::size_t card) { return card < 9 ? SDLK_1 + static_cast<int>(card) : SDLK_0; }
  static std::int16_t targetOf(const CardInstVo& card) {
    const auto skill = BaseData::SkillBaseMap.find(card.skill);
    return skill == BaseData::SkillBaseMap.end() ? -1 : skill->second.target;
  }
  // The hand's first card that the hero can pay for and whose skill aims `single` at one enemy (or
  // not), or -1.
  static int firstCard(bool single) {
    const auto& cards = model().myCurrentCardList;
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (modules::battle::battleLogic().isMPReady(*cards[i]) &&
          (targetOf(*cards[i]) == SkillTargetEnum::SINGLE_ENEMY) == single)
        return static_cast<int>(i);
    return -1;
  }
  // Sorts a copy by x position, so the model's own order is untouched and index 0 is the leftmost
  // monster. The shared pointers also keep a monster readable after it leaves the model.
  static std::vector<std::shared_ptr<MonsterLogic>> monstersLeftToRight() {
    std::vector<std::shared_ptr<MonsterLogic>> out(model().enemyStates.begin(), model().enemyStates.end());
    std::ranges::sort(out, {}, [](const auto& m) { return m->roleObject->transform().position().x; });
    return out;
  }
  // The key cap's text on card i, "" when it wears none.
  std::string keyLabel(std::size_t card) const {
    const engine::GameObject* label = hand().cardFace(card)->gameObject().Find(modules::battle::kKeyLabelName);
    // A cap that is hidden, even through a parent, reads the same as one that was not made.
    const engine::GameObject* txt = label && label->activeInHierarchy() ? label->Find("txt") : nullptr;
    return txt ? txt->GetComponent<engine::Text>()->text : "";
  }
  // Steps two frames after injecting the key so that the caller can check the direct result.
  // Anything that takes longer still needs hitsOver or untilNextHand.
  void press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    game.engine.input.injectKey(key, modifiers);
    stand.frames(2);
  }
  // Returns true at once when no attack is running, and false if one is still going after 600
  // frames.
  bool hitsOver() { return game.runUntil([] { return !model().attacking; }, 600); }
  // A role that has had no highlight event counts as unlit.
  bool lit(const std::shared_ptr<MonsterLogic>& m) const {
    const auto at = light.find(m.get());
    return at != light.end() && at->second;
  }

  // The last highlight each role was given.
  std::map<const void*, bool> light;
  // Stores the address of the BaseRoleLogic, while lit searches by the address of the
  // MonsterLogic. The two agree as long as the base part sits at the start of the object.
  const kestrel::basic::Listener hearLight =
      kestrel::basic::Listener::bind(this, "target lights", std::function([this](kestrel::basic::EventData& e) {
                                       light[e.arg<std::shared_ptr<modules::battle::BaseRoleLogic>>(0).get()] =
                                           e.arg<bool>(1);
                                     }));
};

TEST_F(BattleKeysTest, EachCardShowsItsKeyAndTheNumbersPlayTheCardsInOrder) {
  const std::size_t count = hand().cardCount();
  ASSERT_GE(count, 2u);
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(keyLabel(i), i < 9 ? std::to_string(i + 1) : "0") << i;
  stand.screenshot("key labels");

  // With five cards in hand this is index 6, the 7 key, which names no card.
  press(keyOf(count + 1));  // beyond the hand: nothing
  EXPECT_EQ(hand().cardCount(), count);
  // A card without a single-enemy target is played by one press, with no aiming step in between.
  const int other = firstCard(false);
  ASSERT_GE(other, 0) << "the hand needs a card that is not aimed";
  const auto played = model().myCurrentCardList[static_cast<std::size_t>(other)];
  press(keyOf(static_cast<std::size_t>(other)));
  // The copy flying off shows no key: its key now names the card that took its place.
  const engine::GameObject* flying = hand().gameObject().parent()->Find(BattleCardView::kNodeName);
  ASSERT_NE(flying, nullptr) << "the played card flies off";
  const auto* flyingFace = flying->GetComponentInChildren<modules::battle::CardUI>(true);
  ASSERT_NE(flyingFace, nullptr);
  const engine::GameObject* flyingKey = flyingFace->gameObject().Find(modules::battle::kKeyLabelName);
  EXPECT_TRUE(!flyingKey || !flyingKey->activeInHierarchy());
  ASSERT_TRUE(hitsOver());
  stand.seconds(0.5);
  EXPECT_FALSE(aiming());
  EXPECT_EQ(hand().cardCount(), count - 1);
  EXPECT_EQ(std::ranges::count(model().myCurrentCardList, played), 0);
  // The labels close up after the play: five cards become four, labelled 1 to 4 without a gap.
  for (std::size_t i = 0; i < hand().cardCount(); ++i) EXPECT_EQ(keyLabel(i), std::to_string(i + 1)) << "after";
}

TEST_F(BattleKeysTest, ACardOnOneEnemyIsAimedWithTheArrowsAndTabAndConfirmedByEnter) {
  const auto rats = monstersLeftToRight();
  ASSERT_EQ(rats.size(), 2u);
  const int card = firstCard(true);
  ASSERT_GE(card, 0) << "the hand needs a card on one enemy";
  press(keyOf(static_cast<std::size_t>(card)));
  ASSERT_TRUE(aiming());
  EXPECT_EQ(model().selectedTarget, rats[0]) << "the leftmost first";
  EXPECT_TRUE(lit(rats[0]));

  struct Step {
    SDL_Keycode key;
    Uint16 modifiers;
    int target;
  };
  // Starting from target 0: Right goes to 1, Right again wraps to 0, Tab goes to 1, Shift+Tab back
  // to 0, and Left wraps to 1. Ending on 1 matters, because a hit on that monster shows that the
  // moved aim was used and not the default one.
  const Step steps[] = {{SDLK_RIGHT, KMOD_NONE, 1}, {SDLK_RIGHT, KMOD_NONE, 0}, {SDLK_TAB, KMOD_NONE, 1},
                        {SDLK_TAB, KMOD_LSHIFT, 0}, {SDLK_LEFT, KMOD_NONE, 1}};
  for (const Step& s : steps) {
    press(s.key, s.modifiers);
    EXPECT_EQ(model().selectedTarget, rats[static_cast<std::size_t>(s.target)]) << SDL_GetKeyName(s.key);
    EXPECT_TRUE(lit(rats[static_cast<std::size_t>(s.target)])) << SDL_GetKeyName(s.key);
    // With exactly two monsters, 1 - target is the other one, which must have lost its highlight.
    EXPECT_FALSE(lit(rats[static_cast<std::size_t>(1 - s.target)])) << SDL_GetKeyName(s.key);
  }
  stand.screenshot("aimed by keys");
  const std::int32_t hpBefore = rats[1]->hp();
  // Enter also ends the turn when nothing is aimed, so the count of enemy turns tells the two
  // meanings apart.
  const int turns = enemyTurns;
  press(SDLK_RETURN);
  EXPECT_FALSE(aiming());
  ASSERT_TRUE(hitsOver());
  EXPECT_LT(rats[1]->hp(), hpBefore);
  EXPECT_EQ(enemyTurns, turns) << "Enter confirmed the aim and did not end the turn";
}

TEST_F(BattleKeysTest, TheCardsKeyAgainConfirmsAndEscCancelsPlayingNothing) {
  const auto rats = monstersLeftToRight();
  int card = firstCard(true);
  ASSERT_GE(card, 0);
  const std::size_t count = hand().cardCount();
  const std::int32_t mp = model().myState->mp;
  press(keyOf(static_cast<std::size_t>(card)));
  ASSERT_TRUE(aiming());
  press(SDLK_ESCAPE);
  EXPECT_FALSE(aiming());
  // Extra frames give a card played by mistake time to show in the hand, the energy or the hit
  // points.
  stand.frames(3);
  EXPECT_EQ(hand().cardCount(), count);
  EXPECT_EQ(model().myState->mp, mp);
  EXPECT_EQ(model().selectedTarget, nullptr);
  EXPECT_FALSE(lit(rats[0]));
  EXPECT_EQ(rats[0]->hp(), rats[0]->hpMax());

  const std::int32_t hpBefore = rats[0]->hp();
  // The cancelled card kept its place in the hand, so the same index still names it. The first
  // press aims at the leftmost monster and the second confirms.
  press(keyOf(static_cast<std::size_t>(card)));
  ASSERT_TRUE(aiming());
  press(keyOf(static_cast<std::size_t>(card)));
  EXPECT_FALSE(aiming());
  ASSERT_TRUE(hitsOver());
  EXPECT_LT(rats[0]->hp(), hpBefore);
  EXPECT_EQ(hand().cardCount(), count - 1);
}

// Each pile key opens its pile in the viewer, which then takes the keys: Esc closes it, and a card's
// key plays nothing behind it.
TEST_F(BattleKeysTest, ThePileKeysOpenThePilesAndEndTurnIsIgnoredWhileUnclickable) {
  std::map<std::string, int> pressed;
  for (const char* button : {"btn_drawcard", "btn_discard", "btn_consumption", "btn_finish_turn"})
    stand.find(button).GetComponent<engine::Button>()->onClick.AddListener([&pressed, button] { ++pressed[button]; });
  const std::size_t count = hand().cardCount();
  for (const SDL_Keycode key : {SDLK_d, SDLK_s, SDLK_x}) {
    press(key);
    EXPECT_TRUE(stand.isVisible("CardDrawView")) << SDL_GetKeyName(key);
    // The hand has a card on this key, so an unchanged count shows that the viewer kept the press
    // from it.
    press(SDLK_1);
    EXPECT_EQ(hand().cardCount(), count) << SDL_GetKeyName(key);
    press(SDLK_ESCAPE);
    EXPECT_FALSE(stand.isVisible("CardDrawView")) << SDL_GetKeyName(key);
  }
  // Compares the whole map, so it also proves that the finish button has not fired. It must come
  // before the lookup of btn_finish_turn below, since operator[] would insert that entry.
  EXPECT_EQ(pressed, (std::map<std::string, int>{{"btn_drawcard", 1}, {"btn_discard", 1}, {"btn_consumption", 1}}));
  press(SDLK_e);
  press(SDLK_e);  // the button is unclickable now
  ASSERT_TRUE(untilNextHand());
  EXPECT_EQ(pressed["btn_finish_turn"], 1);
  EXPECT_EQ(enemyTurns, 1);
  stand.seconds(2.5);
  press(SDLK_RETURN);  // nothing aimed or focused: Enter ends the turn too
  ASSERT_TRUE(untilNextHand());
  EXPECT_EQ(enemyTurns, 2);
}

TEST_F(BattleKeysTest, TheHandsChoiceIsMadeByKeys) {
  modules::battle::CardList chosen;
  bool answered = false;
  const modules::battle::SelectCardsCallback take = [&](modules::battle::CardList& cards) {
    answered = true;
    chosen = cards;
  };
  const std::size_t count = hand().cardCount();
  ASSERT_GE(count, 3u);
  const auto second = model().myCurrentCardList[1];
  // Dispatching the event directly puts the hand into select mode without a buff that asks for the
  // choice.
  global().DispatchEvent(BattleEvent::StartSelectDropCard,
                         kestrel::basic::Args{std::int32_t{1}, false, take, true,
                                              std::int32_t{BuffParamType::SELECT_DROP_CARD}});
  stand.frames();
  ASSERT_TRUE(hand().selectMode);
  // The 2 key names index 1. In select mode it marks the card for the choice instead of playing or
  // aiming it.
  press(SDLK_2);
  EXPECT_EQ(hand().dropingCards, (modules::battle::CardList{second}));
  EXPECT_FALSE(aiming());
  stand.screenshot("choice by keys");
  press(SDLK_RETURN);
  EXPECT_TRUE(answered);
  EXPECT_EQ(chosen, (modules::battle::CardList{second}));
}

// A whole fight with the keys alone: every card the hero can pay for by its key, aimed cards at the
// leftmost target by Enter, then E, until the fight is decided.
class WholeFightByKeys : public BattleKeysTest {
 protected:
  BattleTurnState playOut() {
    // The limits of 30 turns and 20 plays a turn make a stuck fight end in a failed expectation
    // instead of an endless loop.
    for (int turn = 0; turn < 30 && model().battleTurnState == BattleTurnState::MY_TURN; ++turn) {
      for (int plays = 0; plays < 20 && model().battleTurnState == BattleTurnState::MY_TURN; ++plays) {
        int card = firstCard(true);
        if (card < 0) card = firstCard(false);
        if (card < 0) break;
        const std::size_t before = hand().cardCount();
        press(keyOf(static_cast<std::size_t>(card)));
        // Enter is pressed only while aiming; after a card that played at once it would end the
        // turn.
        if (aiming()) press(SDLK_RETURN);
        EXPECT_TRUE(hitsOver());
        stand.seconds(0.5);
        // Without this break firstCard would pick the same refused card again. A play that draws
        // exactly one replacement leaves the size equal too, and also ends the turn here.
        if (hand().cardCount() == before) break;  // refused: the turn ends
      }
      // The last blow can decide the fight during the hero's turn, and then there is no turn left
      // to end.
      if (model().battleTurnState != BattleTurnState::MY_TURN) break;
      press(SDLK_e);
      EXPECT_TRUE(untilNextHand());
      stand.seconds(2.5);
    }
    // Relies on the enum's order: both decided states, LOOTING and EXIT, compare at or above
    // LOOTING.
    game.runUntil([] { return model().battleTurnState >= BattleTurnState::LOOTING; }, 600);
    return model().battleTurnState;
  }
};

TEST_F(WholeFightByKeys, IsWon) {
  EXPECT_EQ(playOut(), BattleTurnState::LOOTING);
  stand.screenshot("won");
}

TEST_F(WholeFightByKeys, IsLost) {
  // No card is played in this fight, so with 1 HP the first blow that does damage decides it.
  model().myState->setHp(1);
  for (int turn = 0; turn < 30 && model().battleTurnState == BattleTurnState::MY_TURN; ++turn) {
    press(SDLK_e);
    untilNextHand();
    stand.seconds(2.5);
  }
  game.runUntil([] { return model().battleTurnState >= BattleTurnState::LOOTING; }, 600);
  EXPECT_EQ(model().battleTurnState, BattleTurnState::EXIT);
  stand.screenshot("lost");
}

}  // namespace
}  // namespace battlepaneltest
