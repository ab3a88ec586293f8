#pragma once
// Plays the hero's side of a fight for the policy, as the hand view, the targeting arrow and the
// finish-turn button would: one card per frame while nothing runs, aimed where the policy says; a
// card the fight refuses is not tried again that turn; a card choice from a list open on the screen
// is answered first, with the first cards it may take; the turn ends when nothing is left to play,
// or after kMaxPlaysPerTurn plays (a free card that draws what it discards could go on for ever).
// A fight that reaches its turn limit is an endless fight and fails. Choices in the hand are answered
// through the battle screen's hand.
#include <memory>
#include <set>
#include <string>

#include "app/autoplay/policy.h"
#include "frame/event_data.h"

namespace app::autoplay {

class FightPlayer {
 public:
  static constexpr int kMaxTurns = 100;
  static constexpr int kMaxPlaysPerTurn = 40;
  // Game seconds the hand may take to be drawn before the turn goes on without it.
  static constexpr double kDrawSeconds = 10;

  explicit FightPlayer(Policy& policy);
  ~FightPlayer();
  FightPlayer(const FightPlayer&) = delete;
  FightPlayer& operator=(const FightPlayer&) = delete;

  // One step of the hero's turn, if it is the hero's turn and nothing is running. Throws
  // std::runtime_error past the turn limit.
  void act();
  // ", fight turn N (state S, ...)" while a fight is on, for a failure's message; else empty.
  std::string describe() const;

 private:
  void onBattleStart(kestrel::basic::EventData&);
  void onMyTurnStart(kestrel::basic::EventData&);
  // A choice in the hand, heard after the hand has opened it: the first cards of the hand, as many as
  // asked, pressed and confirmed there, at once, as the choice's stand-in answered.
  void onHandChoice(kestrel::basic::EventData& e);
  bool handDrawn() const;
  void playOrEndTurn();
  // Answers the card choice from a list as its stand-in did: the first cards it may take. False
  // when none is open.
  bool answerPileChoice();

  Policy& policy_;
  int turns_ = 0;
  bool turnEnded_ = false;
  int playsThisTurn_ = 0;
  double turnStartedAt_ = 0;
  std::set<std::shared_ptr<modules::battle::CardInstVo>> refused_;  // this turn's refused plays
};

}  // namespace app::autoplay
