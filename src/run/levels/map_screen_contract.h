#pragma once
// What the run's flow needs of the map screen, written once. The map's panel keeps it (so a bare
// template keeps it too, in the rules' tests), after its view is made.
namespace modules::levels::map_screen {

// The screen starts: a stored map is announced again; without one, the layout parameters are read
// from the map module's pack (the asset "Level Layout Data"; a damaged one is logged naming the pack
// and the defaults apply) and the chapter's map is laid out. Nothing when every chapter is cleared
// and the screen shows the run's victory instead.
void started();

}  // namespace modules::levels::map_screen
