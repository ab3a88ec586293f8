#pragma once
// Plays an interface effect from the battle pack: execute() makes the template `effectName` under
// `root` (the interface root canvas when not set) and destroys it after `destroyTime` seconds when
// that is above 0. Nothing happens while the pack is not loaded.
#include <string>

#include "platform/scene/game_object.h"
#include "uikit/command_component.h"

class PlayUIEffect : public engine::Cloneable<PlayUIEffect, CommandComponent> {
 public:
  std::string effectName;
  engine::Ref<engine::GameObject> root;
  float destroyTime = 0;

  void execute() override;
  void remapReferences(const engine::CloneMap& copies) override { copies.remap(root); }
};
