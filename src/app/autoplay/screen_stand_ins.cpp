/*
 * Answers the events that a run's screens would otherwise handle, so that the game's logic goes on
 * without them. The constructor registers the handlers with the global dispatcher and the
 * destructor removes them, so the answers last as long as the object. Show events lead to the map
 * layout or the battle panel's announcement, and fight events move the battle on to its loot or
 * its exit. Card choices are answered at once, inside the event, through the callback it carries.
 */
#include "app/autoplay/screen_stand_ins.h"

#include <algorithm>
#include <string>

#include "battle/battle_event.h"
#include "battle/buffs/standard_card_choice.h"
#include "battle/roles/battle_access.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "run/levels_module.h"

namespace app::autoplay {

namespace {
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;
using modules::battle::BattleEvent;

EventDispatcher& events() { return EventDispatcher::globalDispatcher(); }
}  // namespace

ScreenStandIns::ScreenStandIns() {
  events().AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &ScreenStandIns::onShow));
  events().AddEventListener(BattleEvent::BattleFinish, Listener::of(this, &ScreenStandIns::onFightDecided));
  events().AddEventListener(BattleEvent::ExitBattle, Listener::of(this, &ScreenStandIns::onExitBattle));
  events().AddEventListener(BattleEvent::StartSelectDropCard, Listener::of(this, &ScreenStandIns::onHandChoice));
  events().AddEventListener(BattleEvent::ShowStandardCardView, Listener::of(this, &ScreenStandIns::onPileChoice));
}

ScreenStandIns::~ScreenStandIns() {
  events().RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &ScreenStandIns::onShow));
  events().RemoveEventListener(BattleEvent::BattleFinish, Listener::of(this, &ScreenStandIns::onFightDecided));
  events().RemoveEventListener(BattleEvent::ExitBattle, Listener::of(this, &ScreenStandIns::onExitBattle));
  events().RemoveEventListener(BattleEvent::StartSelectDropCard, Listener::of(this, &ScreenStandIns::onHandChoice));
  events().RemoveEventListener(BattleEvent::ShowStandardCardView, Listener::of(this, &ScreenStandIns::onPileChoice));
}

void ScreenStandIns::onShow(kestrel::basic::EventData& e) {
  // intVal holds the ID of the module being shown. The map is laid out only while some chapter is
  // still uncleared.
  if (e.intVal == ModuleEnum::Levels && ModulesManager::levels && !ModulesManager::levels->logic->allChaptersCleared())
    ModulesManager::levels->logic->LayoutLevels();
  else if (e.intVal == ModuleEnum::Battle)
    events().DispatchEvent("InitPanel" + std::to_string(ModuleEnum::Battle), kestrel::basic::Args{});
}

void ScreenStandIns::onFightDecided(kestrel::basic::EventData& e) {
  if (!ModulesManager::battle) return;
  const bool won = e.arg<bool>(0);
  // The state is set before the loot view is asked for, so code run by that command already finds
  // LOOTING. After a loss no view is shown and the state is EXIT.
  modules::battle::battleModel().battleTurnState =
      won ? modules::battle::BattleTurnState::LOOTING : modules::battle::BattleTurnState::EXIT;
  if (won) kestrel::ui::ShowViewCmd(ModuleEnum::BattleLoots).execute();
}

void ScreenStandIns::onExitBattle(kestrel::basic::EventData&) {
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
}

// values (int count, bool upToCount, callback, bool returnCards, int BuffParamType): the first
// `count` hand cards leave the hand for the callback; with returnCards those it leaves come back.
void ScreenStandIns::onHandChoice(kestrel::basic::EventData& e) {
  if (!ModulesManager::battle) return;
  modules::battle::CardList& hand = modules::battle::battleModel().myCurrentCardList;
  // A negative count is raised to 0 before the cast; as an unsigned size it would become huge and
  // select the whole hand.
  const auto count = static_cast<std::size_t>(std::max(e.arg<std::int32_t>(0), 0));
  const auto callback = e.arg<modules::battle::SelectCardsCallback>(2);
  const bool returnCards = e.arg<bool>(3);
  // With upToCount any hand that isn't empty offers a choice; without it the hand must hold more
  // cards than are asked for. For 3 cards and a count of 3, only upToCount gives a choice.
  const bool shown = e.arg<bool>(1) ? !hand.empty() : count < hand.size();
  if (!shown) {  // nothing to choose: the whole hand is the answer, as the hand view gives it
    // No card is taken out of the hand before this call, and returnCards is not consulted on this
    // path.
    callback(hand);
    return;
  }
  // The chosen cards are copied out first, because the erasing below shifts the hand and would
  // invalidate iterators into it. The smaller of count and hand size keeps the range inside the
  // hand: a count of 5 with 3 cards takes all 3.
  modules::battle::CardList chosen(hand.begin(),
                                   hand.begin() + static_cast<std::ptrdiff_t>(std::min(count, hand.size())));
  for (const auto& card : chosen) std::erase(hand, card);
  callback(chosen);
  // Runs after the callback, so that only what is still in chosen goes back. Returned cards join
  // the end of the hand: from A, B, C with a count of 1, an untouched choice leaves B, C, A.
  if (returnCards) hand.insert(hand.end(), chosen.begin(), chosen.end());
}

// values (list of cards, int count, callback): the first `count` cards of the list.
void ScreenStandIns::onPileChoice(kestrel::basic::EventData& e) {
  const auto pile = e.arg<modules::battle::CardList>(0);
  // The count is held between 0 and the pile's size: 5 from a pile of 3 gives 3, and -1 gives 0.
  // The callback is called even when the selection is empty.
  const auto count = std::min(static_cast<std::size_t>(std::max(e.arg<std::int32_t>(1), 0)), pile.size());
  e.arg<modules::battle::StandardCardViewCallback>(2)(
      modules::battle::CardList(pile.begin(), pile.begin() + static_cast<std::ptrdiff_t>(count)));
}

}  // namespace app::autoplay
