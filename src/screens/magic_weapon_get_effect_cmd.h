#pragma once
// The notice of a magic weapon gained: the weapon's picture in a glow of the battle pack shows in the
// middle of the tip layer, then flies to the weapon's slot on the top bar (the magic weapon
// service's getNextItem) and goes when it arrives. Without a slot to fly to it goes after its wait.
#include <cstdint>

#include "frame/commands.h"
#include "platform/scene/game_object.h"
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

class MagicWeaponGetEffectCmd : public kestrel::basic::ICommand {
 public:
  static constexpr const char* kEffect = "eff_ui_getItem";
  static constexpr float kWaitTime = 0.6f;
  static constexpr float kSpeed = 10;  // world units per second
  std::int32_t itemID;
  engine::Ref<TipManagerPanel> panel;

  MagicWeaponGetEffectCmd(std::int32_t itemID, TipManagerPanel& panel) : itemID(itemID), panel(&panel) {}
  // Needs "battle.abd" loaded; without it, or without the panel, nothing plays.
  void execute() override;
};

}  // namespace modules::tipmanager
