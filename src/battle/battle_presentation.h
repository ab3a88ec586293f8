#pragma once
// What a fight shows: the rules ask for it here and never draw, play a sound or move the camera
// themselves. The battle view (battle_view/) fills it in for the game; what is left empty is
// silent, so the rules run without any scene presentation at all. A run nobody watches keeps the
// battlefield and the bodies (they carry the layout's places and the monsters' behaviour graphs)
// and silences the effects.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/roles/base_role_logic.h"
#include "battle/roles/monster_logic.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

struct BattlePresentation {
  // The fight's scene object, made from the battle pack's "battle" template, becomes the
  // battlefield: the map's background, effect and music; it brings the map's monsters in.
  std::function<void(engine::GameObject& scene)> showBattlefield = [](engine::GameObject&) {};
  // Takes the battlefield away, with the bodies of the monsters still standing.
  std::function<void(engine::GameObject& scene)> leaveBattlefield = [](engine::GameObject& scene) {
    engine::Destroy(&scene);
  };
  // The body of a monster that joined the fight, at its layout point, with its view.
  std::function<void(const std::shared_ptr<MonsterLogic>& monster)> showMonster = [](const auto&) {};
  // The effect of a magic record (MagicBaseVo ID) from the attacker to the target (none: the
  // hero), with its sound and camera shake.
  std::function<void(const std::shared_ptr<BaseRoleLogic>& attacker, const std::shared_ptr<BaseRoleLogic>& target,
                     std::int32_t magicID)>
      playMagic = [](const auto&, const auto&, std::int32_t) {};
};

// The program's one presentation of fights.
BattlePresentation& battlePresentation();

}  // namespace modules::battle
