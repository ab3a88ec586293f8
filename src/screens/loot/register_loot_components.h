#pragma once
// Makes the loot screen's components known to templates: "BattleLootsView" and "CardSelView".
namespace modules::battleloots {
void registerLootComponents();
}  // namespace modules::battleloots
