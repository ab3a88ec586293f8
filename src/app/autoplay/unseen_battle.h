#pragma once
// Simulated fights are not seen: while an UnseenBattle lives, the battle presentation plays no magic
// effects, sounds or camera shakes (the fight's logic never waits for one); the battlefield and the
// bodies stay. With the silent sound it is the headless form of the presentation. The battle pack
// stays loaded between fights, so that its pictures are decoded once and not again for every
// fight. Like the silent sound, this changes no outcome.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_presentation.h"
#include "platform/app.h"

namespace app::autoplay {

class UnseenBattle {
 public:
  // From a booted game; runs frames until the battle pack is loaded.
  explicit UnseenBattle(engine::App& app);
  ~UnseenBattle();
  UnseenBattle(const UnseenBattle&) = delete;
  UnseenBattle& operator=(const UnseenBattle&) = delete;

 private:
  decltype(modules::battle::BattlePresentation::playMagic) effects_;  // the scene's own, put back after
  std::vector<std::string> keptPacks_;
};

}  // namespace app::autoplay
