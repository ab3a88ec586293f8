#pragma once
// The battlefield: the battle scene object. When it starts it shows the map's background, effect,
// the hero's body and music and has the battle service bring the monsters onto the field; the battle screen's closing
// takes it away, with the bodies of the monsters still standing (the bodies are objects of their own).
#include <vector>

#include "battle/model/battle_model.h"
#include "frame/event_data.h"
#include "frame/ui/view_children.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

// The scene's background picture, which a map's own picture replaces.
inline constexpr std::string_view kBattlePaths[] = {"bg"};
inline constexpr kestrel::ui::ViewChildren kBattleChildren{"Battle", "battle.abd", "battle", "", kBattlePaths};

class Battle : public engine::Cloneable<Battle> {
 public:
  BattleModel* model = nullptr;              // the one fight's model, which outlives the scene
  engine::Ref<engine::GameObject> bgEffect;  // the map's scene effect, or none

  // Stops hearing the fight at once (its object goes at the end of the frame, when the next fight
  // may already be under way) and takes the field away with the bodies still standing.
  void leave();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  std::vector<engine::Ref<engine::GameObject>> bodies_;  // every monster body made while it stood

  void stopListening();
  void removeBodies();
  void showBackground();
  // The hero's body, the run's role look, stands on the field's left (a child of the field: it goes
  // with it).
  void showHero();
  void onCreateEnemy(kestrel::basic::EventData&);
};

}  // namespace modules::battle
