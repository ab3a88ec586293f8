#pragma once
// Fights shown on the scene: the battlefield view, the monsters' bodies and the magic effects fill
// the battle presentation.
namespace modules::battle {

void presentFightsOnScene();

}  // namespace modules::battle
