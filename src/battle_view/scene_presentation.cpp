/*
 * Connects the battle presentation to the scene views by filling its four callbacks. The callbacks
 * capture nothing, so running this again merely sets the same ones.
 */
#include "battle_view/scene_presentation.h"

#include "battle/battle_presentation.h"
#include "battle/roles/battle_access.h"
#include "battle_view/battle.h"
#include "battle_view/monster.h"
#include "battle_view/play_magic_cmd.h"

namespace modules::battle {

void presentFightsOnScene() {
  BattlePresentation& shown = battlePresentation();
  shown.showBattlefield = [](engine::GameObject& scene) { scene.AddComponent<Battle>()->model = &battleModel(); };
  shown.leaveBattlefield = [](engine::GameObject& scene) {
    // The Battle component handles its own leaving; a scene object without one is simply
    // destroyed.
    if (Battle* field = scene.GetComponent<Battle>())
      field->leave();
    else
      engine::Destroy(&scene);
  };
  shown.showMonster = [](const std::shared_ptr<MonsterLogic>& monster) { Monster::create(monster); };
  shown.playMagic = [](const std::shared_ptr<BaseRoleLogic>& attacker, const std::shared_ptr<BaseRoleLogic>& target,
                       std::int32_t magicID) { PlayMagicCmd(attacker, target, magicID).execute(); };
}

}  // namespace modules::battle
