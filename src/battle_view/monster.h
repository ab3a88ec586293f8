#pragma once
// The body of a monster in the battle scene: placed at its layout point, showing its view, taking
// the pointer while the player aims a card, and going when the battle service says its monster died.
#include <memory>
#include <string>

#include "battle/roles/monster_logic.h"
#include "platform/input/pointer_handlers.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace modules::battle {

class Monster : public engine::Cloneable<Monster>,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler {
 public:
  std::shared_ptr<MonsterLogic> enemyVo;

  Monster() = default;
  Monster(const Monster& other) : Cloneable(other), enemyVo(other.enemyVo) {}

  // Makes the monster's body at the world point of its layout row, with its view, and dispatches
  // "CreateEnemy" values (scene object, monster).
  static engine::GameObject* create(const std::shared_ptr<MonsterLogic>& enemyVo);
  // The world point of a layout point given in interface units from the interface root's top-left
  // corner (the layout table's Xpoint, Ypoint); the origin, with an error naming `who`, when there is
  // no main camera or interface root to place by.
  static engine::Vector3 worldPointOf(engine::Vector2 layoutPoint, const std::string& who);
  // Replaces the body's view with the template `res`; empty takes the record's resource.
  void loadView(const std::string& res = {});
  // Builds the view `res` from "battle.abd" under `parent`: the template of that name, or else the
  // template "npc" showing the sprite of that name; "currentRole" is the run's role. With
  // createCollider the parent takes over the view's box collider. Null, with an error naming
  // `who` and the template, when the view cannot be made.
  static engine::GameObject* loadView(const std::string& res, engine::Transform& parent, bool createCollider,
                                      const std::string& who = "role view");

  // The "die" message (an animation's event): the battle service kills the monster, which takes the
  // body away.
  void die();

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool hovered_ = false;

  // While a card is selected, a valid target under the pointer becomes the selected target.
  void aimAtThis();
  std::string describe() const;
};

}  // namespace modules::battle
