#pragma once
// Commands that templates wire to frame animations and buttons: show or hide one object, or run
// several commands in order.
#include <vector>

#include "platform/scene/game_object.h"
#include "uikit/command_component.h"

// Shows `item` when `isTrue`, hides it otherwise.
class SetActiveCmd : public engine::Cloneable<SetActiveCmd, CommandComponent> {
 public:
  engine::Ref<engine::GameObject> item;
  bool isTrue = true;

  void execute() override {
    if (item) item->SetActive(isTrue);
  }
  void remapReferences(const engine::CloneMap& copies) override { copies.remap(item); }
};

// The same for frame animations' clips, with the flag named `active`.
class McActiveCmd : public engine::Cloneable<McActiveCmd, CommandComponent> {
 public:
  engine::Ref<engine::GameObject> item;
  bool active = true;

  void execute() override {
    if (item) item->SetActive(active);
  }
  void remapReferences(const engine::CloneMap& copies) override { copies.remap(item); }
};

class McGroupCmd : public engine::Cloneable<McGroupCmd, CommandComponent> {
 public:
  std::vector<engine::Ref<CommandComponent>> cmds;

  void execute() override {
    for (const auto& cmd : cmds)
      if (cmd) cmd->execute();
  }
  void remapReferences(const engine::CloneMap& copies) override {
    for (auto& cmd : cmds) copies.remap(cmd);
  }
};
