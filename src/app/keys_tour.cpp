/*
 * Aims a card by the keyboard alone and photographs the hand while the aim is held. The card is
 * found in the battle model, its key is looked up in the current bindings, and the same aim stays
 * up through the three languages. Escape ends it, so the fight can be used further.
 */
#include "app/keys_tour.h"

#include <optional>
#include <utility>

#include "app/tour_fight.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "platform/input/input_action.h"

namespace app {

namespace {

// The hand's first card on one enemy, or none.
std::optional<std::size_t> aimedCard() {
  // The search stops at kHandCardActions, as a card beyond it has no key of its own. The index
  // found can therefore be turned into an action by the caller, which dereferences the result
  // unchecked.
  const auto& cards = modules::battle::battleModel().myCurrentCardList;
  for (std::size_t i = 0; i < cards.size() && i < static_cast<std::size_t>(engine::kHandCardActions); ++i) {
    const auto skill = BaseData::SkillBaseMap.find(cards[i]->skill);
    if (skill != BaseData::SkillBaseMap.end() && skill->second.target == SkillTargetEnum::SINGLE_ENEMY) return i;
  }
  return std::nullopt;
}

// Three frames after the key let the game act on it before the next one arrives.
void key(engine::App& app, EngineSetup& engine, SDL_Keycode k) {
  engine.input.injectKey(k);
  app.runFrames(3);
}

}  // namespace

void shootKeyAim(engine::App& app, EngineSetup& engine, const TourShot& shot) {
  untilFirstHand(app);
  const std::optional<std::size_t> card = aimedCard();
  if (!card) return;
  // The key comes from the bindings, not from a fixed code, so a rebound key still picks the card.
  key(app, engine, engine.input.keyBindings.keyFor(*engine::playHandCardAction(static_cast<int>(*card))));
  key(app, engine, SDLK_RIGHT);  // the next monster, when there is one
  inEachLanguage(app, [&](const char* lan) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
      app.runFrames(10);
      shot(std::string("keys_aim_") + lan + "_" + std::to_string(w) + "x" + std::to_string(h), w, h);
    }
  });
  // Put back before the aim is cancelled, for whatever is shot next over this fight.
  engine.render.display().resize(1920, 1080);
  key(app, engine, SDLK_ESCAPE);
}

}  // namespace app
