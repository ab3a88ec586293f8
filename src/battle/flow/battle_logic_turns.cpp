// The hero's turn with its draw, the end of the turn, and cards joining the hand during a turn.
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "platform/random.h"
#include "platform/time.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;

constexpr std::int32_t kTurnDraw = 5;
constexpr float kDrawDelaySeconds = 2.0f;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
}  // namespace

// Opens each hero's turn, the first from onSceneLoaded and later ones from executeAttack. What was
// tracked for the last turn is cleared before the monsters choose their next skill and the
// turn-start buffs fire, so both work with fresh values; the draw follows 2 s later.
void BattleLogic::heroActTurn() {
  BattleModel& model = battleModel();
  model.currentAttacker = nullptr;
  model.thisTurnDropedCard = false;
  model.battleTurnState = BattleTurnState::MY_TURN;
  model.thisTurnUsedCards.clear();
  model.thisTurnHeroHurtCount = 0;
  // A monster made by another's choice chose its action when it was made.
  for (const auto& monster : model.monstersNow()) monster->calcNextSkill();
  if (model.myState) model.myState->tryTriggerBuff(BuffTriggerType::TURN_START);
  events().DispatchEvent(BattleEvent::MyTurnStart, Args{});
  routines.delayApply(kDrawDelaySeconds, [] {
    if (ModulesManager::battle) battleLogic().fetchTurnCard();
  });
}

void BattleLogic::fetchTurnCard() {
  BattleModel& model = battleModel();
  // With moreDrawCardCount at 2 this draws 7 cards; the extra is zeroed afterwards so that it
  // counts for one turn. The draw skips addTurnCard and so ignores its frame limit and the draw
  // ban.
  const CardList drawn = takeFromDrawPile(kTurnDraw + model.moreDrawCardCount);
  model.moreDrawCardCount = 0;
  // Both flags are lifted before addToHand, so whatever the drawn cards trigger there is not
  // undone by this reset.
  model.forbiddenDrawInTurn = false;
  model.zeroCostMPInTurn = false;
  addToHand(drawn, true);
}

// Moves random cards from the discard pile until it is empty, which shuffles them in behind the
// cards still in the draw pile; those are drawn first.
void BattleLogic::refillDrawCardList() {
  BattleModel& model = battleModel();
  while (!model.discardList.empty()) {
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(model.discardList.size())));
    model.drawcardList.push_back(std::move(model.discardList[k]));
    model.discardList.erase(model.discardList.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

CardList BattleLogic::takeFromDrawPile(std::int32_t count) {
  BattleModel& model = battleModel();
  // With 3 cards left, 6 discarded and 5 wanted, the pile grows to 9 and gives the 3 old cards and
  // 2 shuffled ones. If both piles together hold too few, the result is shorter than count.
  if (static_cast<std::int32_t>(model.drawcardList.size()) < count) refillDrawCardList();
  const auto n = static_cast<std::ptrdiff_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, count)), model.drawcardList.size()));
  CardList taken(model.drawcardList.begin(), model.drawcardList.begin() + n);
  model.drawcardList.erase(model.drawcardList.begin(), model.drawcardList.begin() + n);
  return taken;
}

void BattleLogic::addToHand(const CardList& cards, bool createBuff) {
  BattleModel& model = battleModel();
  // The cards are in the hand and announced before their triggers run, so a trigger can already
  // find them there.
  model.myCurrentCardList.insert(model.myCurrentCardList.end(), cards.begin(), cards.end());
  events().DispatchEvent(BattleEvent::AddMyTurnCards, Args{cards});
  for (const auto& card : cards)
    tryTriggerBuffSpecilTriger(card->skill, BuffTriggerType::ON_GET_TURN_CARD, card.get(), createBuff);
}

// No value means the draw was refused; an empty list means it was allowed but both piles were
// empty. A nonzero specilID creates new cards of that record and leaves the piles alone.
std::optional<CardList> BattleLogic::addTurnCard(std::int32_t count, std::int32_t specilID, bool createBuff) {
  if (count < 1) return std::nullopt;
  BattleModel& model = battleModel();
  const auto frame = static_cast<std::int32_t>(engine::Time::frameCount());
  if (frame == lastAddFrame) {
    // Requests within one frame add up, refused ones included, so once the limit is passed further
    // draws are refused until the frame changes. This stops cards that draw cards from going on
    // without end.
    oneFrameDrawCount += count;
  } else {
    lastAddFrame = frame;
    oneFrameDrawCount = count;
  }
  if (oneFrameDrawCount > BattleModel::OneFrameDrawCountMax || model.forbiddenDrawInTurn) return std::nullopt;
  CardList added;
  if (specilID != 0) {
    const auto record = BaseData::CardBaseMap.find(specilID);
    if (record == BaseData::CardBaseMap.end())
      throw std::runtime_error("a card of record " + std::to_string(specilID) +
                               " was to join the hand, but it is not in the card table");
    for (std::int32_t i = 0; i < count; ++i) added.push_back(CardInstVo::create(record->second));
  } else {
    added = takeFromDrawPile(count);
  }
  addToHand(added, createBuff);
  return added;
}

void BattleLogic::finishTurn() {
  BattleModel& model = battleModel();
  // Cleared before the turn-finish buffs fire, since one of them may set it to hold back the
  // monsters' phase.
  model.suspending = false;
  for (const auto& card : model.getAllCards()) card->resetOnTurnFinish();
  if (model.myState) tryTriggerBuffForRole(BuffTriggerType::TURN_FINISH, model.myState, nullptr);
  // Whoever runs the continuation takes it out first (std::exchange), so it is cleared once run.
  model.suspendAction = [] {
    if (ModulesManager::battle) battleLogic().enemyActTurn();
  };
  // If a buff suspended the turn, the continuation stays stored for whoever resumes it. Taking it
  // out before the call keeps it from running twice and does not wipe one stored during the call.
  if (!model.suspending) std::exchange(model.suspendAction, nullptr)();
}

void BattleLogic::ResetMyTurn() {
  BattleModel& model = battleModel();
  if (model.myState) model.myState->mp = model.myState->mpMax;
  events().DispatchEvent(BattleEvent::MpHpUpdate, Args{});
}

// Used when the monsters' phase begins and when the fight finishes; with an empty hand it changes
// nothing.
void BattleLogic::dropCurrentCard() {
  BattleModel& model = battleModel();
  model.discardList.insert(model.discardList.end(), model.myCurrentCardList.begin(), model.myCurrentCardList.end());
  model.myCurrentCardList.clear();
}

}  // namespace modules::battle
