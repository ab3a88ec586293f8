#pragma once
// What the fight's flow needs of the battle screen, written once. The real screen calls it at these
// moments, and so does the stand-in that plays the screen's part while the screen has no template
// (the simulator, the tests).
namespace modules::battle::battle_screen {

// The screen is up: the fight loads its scene after this ("InitPanel5"). A panel built from a
// template announces itself when it is initialised; only a screen without one calls this.
void ready();
// "BattleFinish" was heard (the battle service has decided the fight: looting or over) and the
// screen has shown the outcome: a won fight opens the loot screen, a lost one stays for the
// screen's settlement.
void decided(bool won);
// "ExitBattle": the fight is left and the screen closes.
void left();

}  // namespace modules::battle::battle_screen
