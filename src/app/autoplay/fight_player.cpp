/*
 * Plays the hero's turns by combining events with polling. BattleStart and MyTurnStart reset the
 * counters and the refused cards, while act(), called between frames, checks that state against
 * the battle model and makes at most one move: it answers a list choice, plays one card or ends
 * the turn. Choices in the hand bypass act() and are answered inside the StartSelectDropCard
 * event. The policy is held by reference, so it must outlive this object.
 */
#include "app/autoplay/fight_player.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/battle_event.h"
#include "battle/card_choices.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "frame/ui_event_dispatcher.h"
#include "platform/time.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/battle_panel_view.h"
#include "screens/battle/standard_card_sel_component.h"

namespace app::autoplay {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;

EventDispatcher& events() { return EventDispatcher::globalDispatcher(); }
kestrel::basic::UIEventDispatcher& views() { return kestrel::basic::UIEventDispatcher::globalUIDispatcher(); }
}  // namespace

FightPlayer::FightPlayer(Policy& policy) : policy_(policy) {
  events().AddEventListener(BattleEvent::BattleStart, Listener::of(this, &FightPlayer::onBattleStart));
  events().AddEventListener(BattleEvent::MyTurnStart, Listener::of(this, &FightPlayer::onMyTurnStart));
}

FightPlayer::~FightPlayer() {
  // The listeners are built from the same object and methods as at registration, to match the
  // entries to remove. The dispatchers are global, so an entry left behind would point to a
  // destroyed object.
  events().RemoveEventListener(BattleEvent::BattleStart, Listener::of(this, &FightPlayer::onBattleStart));
  events().RemoveEventListener(BattleEvent::MyTurnStart, Listener::of(this, &FightPlayer::onMyTurnStart));
  views().RemoveEventListener(BattleEvent::StartSelectDropCard, Listener::of(this, &FightPlayer::onHandChoice));
}

void FightPlayer::onBattleStart(kestrel::basic::EventData&) {
  turns_ = 0;
  // Heard again at the end of the views' chain, behind the hand of the screen built for this fight.
  views().AddEventListener(BattleEvent::StartSelectDropCard, Listener::of(this, &FightPlayer::onHandChoice));
}

void FightPlayer::onHandChoice(kestrel::basic::EventData& e) {
  auto* panel = ModulesManager::battle ? ModulesManager::battle->getPanel() : nullptr;
  engine::GameObject* cards = panel ? modules::battle::BattlePanelView::Child("MyCards").findIn(panel->gameObject()) : nullptr;
  auto* hand = cards ? cards->GetComponent<modules::battle::BattleCardView>() : nullptr;
  // Without a battle screen, or with the hand not in select mode, the event goes unanswered here.
  if (!hand || !hand->selectMode) return;
  const auto count = e.arg<std::int32_t>(0);
  // The hand is counted again before each press: if 3 cards are asked and the hand runs out after
  // 2, the loop stops there and the choice is still confirmed.
  for (std::int32_t i = 0; i < count && hand->cardCount() > 0; ++i) hand->pressCard(0);
  hand->confirmChoice();
}

void FightPlayer::onMyTurnStart(kestrel::basic::EventData&) {
  ++turns_;
  turnEnded_ = false;
  playsThisTurn_ = 0;
  turnStartedAt_ = engine::Time::time();
  refused_.clear();
}

std::string FightPlayer::describe() const {
  if (!ModulesManager::battle || !modules::battle::battleLogic().battlefield) return {};
  const modules::battle::BattleModel& model = modules::battle::battleModel();
  return ", fight turn " + std::to_string(turns_) + " (turn state " +
         std::to_string(static_cast<int>(model.battleTurnState)) + ", hand " +
         std::to_string(model.myCurrentCardList.size()) + ", attacking " + std::to_string(model.attacking) +
         ", suspending " + std::to_string(model.suspending) + ", turn ended " + std::to_string(turnEnded_) + ")";
}

bool FightPlayer::handDrawn() const {
  const modules::battle::BattleModel& model = modules::battle::battleModel();
  // An empty hand is waited for only while drawcardList holds cards. For a turn started at 50 s
  // that wait ends once the time is past 60.
  return !model.myCurrentCardList.empty() || model.drawcardList.empty() ||
         engine::Time::time() > turnStartedAt_ + kDrawSeconds;
}

void FightPlayer::act() {
  if (!ModulesManager::battle) return;
  // Checked here, not where the turn starts: a throw there would only end the fight's routine.
  if (turns_ > kMaxTurns)
    throw std::runtime_error("endless fight: the fight went past " + std::to_string(kMaxTurns) + " turns");
  // Comes before the turn checks, so an open list is answered even while attacking or suspending
  // is set. That uses up the step, and no card is played in it.
  if (answerPileChoice()) return;
  const modules::battle::BattleModel& model = modules::battle::battleModel();
  if (model.battleTurnState != BattleTurnState::MY_TURN || model.attacking || model.suspending || turnEnded_ ||
      !model.myState || !handDrawn())
    return;
  playOrEndTurn();
}

bool FightPlayer::answerPileChoice() {
  modules::battle::StandardCardSelComponent* dialog = modules::battle::StandardCardSelComponent::openInFight();
  if (!dialog) return false;
  for (const auto& card : modules::battle::firstCards(dialog->listed(), dialog->selCountMax)) dialog->toggle(card);
  dialog->confirm();
  return true;
}

void FightPlayer::playOrEndTurn() {
  modules::battle::BattleLogic& logic = modules::battle::battleLogic();
  modules::battle::BattleModel& model = modules::battle::battleModel();
  std::vector<std::shared_ptr<modules::battle::CardInstVo>> playable;
  for (const auto& card : model.myCurrentCardList)
    if (!refused_.contains(card) && logic.isMPReady(*card)) playable.push_back(card);
  const std::shared_ptr<modules::battle::CardInstVo> card =
      playsThisTurn_ < kMaxPlaysPerTurn ? policy_.card(playable) : nullptr;
  if (!card) {
    // Set before finishTurn, so that act() stays idle while the model still reads MY_TURN, and a
    // turn start raised inside that call can clear the flag without being overwritten.
    turnEnded_ = true;
    logic.finishTurn();
    return;
  }
  ++playsThisTurn_;
  // useCardForFight may change this: if it comes back false, the play still waits for a target,
  // which is chosen below.
  bool immediate = true;
  logic.useCardForFight(card, {}, immediate);
  if (!immediate) {
    std::vector<std::shared_ptr<modules::battle::MonsterLogic>> targets;
    for (const auto& monster : model.enemyStates)
      if (monster->isValidAttackTarget()) targets.push_back(monster);
    const auto target = policy_.target(targets);
    model.selectedTarget = target;
    if (target) logic.attackEnemy();
    events().DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, target ? 1 : 0);
  }
  // The hits start at once; a refused play leaves the card in the hand and nothing running.
  if (!model.attacking && std::ranges::find(model.myCurrentCardList, card) != model.myCurrentCardList.end()) {
    // The set compares pointers, not card ids, so a second copy of the same card can still be
    // tried this turn.
    refused_.insert(card);
    if (model.selectedCard == card) model.selectedCard = nullptr;
  }
}

}  // namespace app::autoplay
