#pragma once
// What the run's flow needs of the map screen, written once. The real screen calls it, and so does the
// stand-in that plays the screen's part while the screen has no template (the simulator, the tests).
namespace modules::levels::map_screen {

// The screen starts: the chapter's map is laid out, or a stored map announced again, unless every
// chapter is cleared and the screen shows the run's victory instead.
void started();

}  // namespace modules::levels::map_screen
