/*
 * Drives a fight for the screenshot tour by stepping frames and listening to the battle's global
 * events. One helper waits for the hero's first hand, one builds and leaves a fresh fight per
 * language, and one keeps the current fight and only refreshes the hand per language. Their waits
 * are bounded by a frame count, so a fight that does not get going ends the wait instead of
 * blocking the tour.
 */
#include "app/tour_fight.h"

#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "platform/random.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"

namespace app {

namespace {
constexpr int kFrameLimit = 1200;
constexpr int kTourFightSeed = 20270102;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
}  // namespace

void untilFirstHand(engine::App& app) {
  const auto& model = modules::battle::battleModel();
  // Both conditions are needed: the turn state may say MY_TURN while the hand is still empty.
  for (int i = 0; i < kFrameLimit && !(model.battleTurnState == modules::battle::BattleTurnState::MY_TURN &&
                                       !model.myCurrentCardList.empty());
       ++i)
    app.runFrame();
  // Runs even when the frame limit ended the wait, so returning does not prove that a hand is
  // there.
  app.advanceSeconds(2.5);
}

void forEachLanguageOverAFight(engine::App& app, std::int32_t group,
                               const std::function<void(const TourLanguage& language)>& shoot) {
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    bool started = false;
    const auto hearStart = kestrel::basic::Listener::bind(
        &started, "tour fight start", std::function([&started](kestrel::basic::EventData&) { started = true; }));
    // Registered before the load, so a BattleStart sent during loadBattle is heard too.
    events().AddEventListener(modules::battle::BattleEvent::BattleStart, hearStart);
    // Seeded right before each load: a single seed before the loop would let one language's fight
    // shift the random numbers of the next.
    engine::Random::InitState(kTourFightSeed);
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             group);
    for (int i = 0; i < kFrameLimit && !started; ++i) app.runFrame();
    // The listener refers to the local flag, so it has to go before this pass returns, whether or
    // not the event came.
    events().RemoveEventListener(modules::battle::BattleEvent::BattleStart, hearStart);
    // Without a battle module the pictures are skipped, but the exit below is still sent and the
    // next language still gets its try.
    if (ModulesManager::battle) shoot(language);
    events().DispatchEvent(modules::battle::BattleEvent::ExitBattle, kestrel::basic::Args{});
    app.advanceSeconds(1);
  });
}

void inEachLanguage(engine::App& app, const std::function<void(const char* language)>& shoot) {
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    // Sent after the language switch and before the picture, because the cards in hand were filled
    // in the previous language.
    events().DispatchEvent(modules::battle::BattleEvent::UpdateTurnCards, kestrel::basic::Args{});
    shoot(language.name);
  });
}

}  // namespace app
