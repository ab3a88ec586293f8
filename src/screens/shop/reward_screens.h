#pragma once
// The treasure and shop screens: their components for templates, and the views their panels make.
namespace modules::shop {

// "TreasureItem", "CardTurnAnim", "CardBacks" and "ShopCardItem" for templates.
void registerRewardScreenComponents();
// Fills in the treasure and shop panels' view makers.
void showRewardScreens();

}  // namespace modules::shop
