#pragma once
// The notice of a card leaving the deck: its face shrinks and fades in the middle of the tip layer
// while a burst from the battle pack flares around it. Timings and curves come from the effect's
// parameter sets.
#include <cstdint>

#include "frame/commands.h"
#include "platform/routine.h"
#include "platform/scene/game_object.h"
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

class CardDeleteEffectCmd : public kestrel::basic::ICommand {
 public:
  static constexpr const char* kEffect = "eff_ui_deleteCard";
  std::int32_t itemID;
  engine::Ref<TipManagerPanel> panel;

  CardDeleteEffectCmd(std::int32_t itemID, TipManagerPanel& panel) : itemID(itemID), panel(&panel) {}
  // Needs "battle.abd" loaded; without it, or without the panel, nothing plays.
  void execute() override;
};

}  // namespace modules::tipmanager
