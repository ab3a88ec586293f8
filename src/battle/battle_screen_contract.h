#pragma once
// What the fight's flow needs of the battle screen, written once. The battle panel calls it at these
// moments, whether or not the screens gave it a view (the rules' tests build it from a bare template).
namespace modules::battle::battle_screen {

// The screen is up, its view set up: the fight loads its scene after this ("InitPanel5").
void ready();
// "BattleFinish" was heard (the battle service has decided the fight: looting or over) and the
// screen has shown the outcome: a won fight opens the loot screen, a lost one stays for the
// run-end screen.
void decided(bool won);
// "ExitBattle": the fight is left, the screen closes and the map node of a fight of the map (not one
// an event started, whose event finishes the node) is finished.
void left();

}  // namespace modules::battle::battle_screen
