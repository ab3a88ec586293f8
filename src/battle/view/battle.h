#pragma once
// The battlefield: the battle scene object. When it starts it shows the map's background, effect
// and music and brings the monsters of the map's layout onto the field; "ExitBattle" takes it away.
#include "battle/model/battle_model.h"
#include "frame/event_data.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

class Battle : public engine::Cloneable<Battle> {
 public:
  BattleModel* model = nullptr;              // the one fight's model, which outlives the scene
  engine::Ref<engine::GameObject> bgEffect;  // the map's scene effect, or none

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;

  void showBackground();
  void createMonsters();
  void onExitBattle(kestrel::basic::EventData&);
};

}  // namespace modules::battle
