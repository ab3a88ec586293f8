#pragma once

namespace modules::topinfo {

// Lets the top bar's panel make its views: the deck viewer, TopInfoView, DrugView on "drugView" and
// MagicWeaponView on "magicView".
void presentTopBarOnScreen();

}  // namespace modules::topinfo
