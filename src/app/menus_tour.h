#pragma once
// The screenshot tour's pictures of the menus: the settings with the language list open over the
// start menu, and the pause menu with its exit confirmation over a fight.
#include <cstdint>

#include "app/battle_dialogs_tour.h"
#include "platform/app.h"

namespace app {

// Marks every help overlay as seen, so that the other pictures show their screens uncovered.
void skipHelpOverlays();

// The battle screen's help overlay, then the pause menu over it, and the map's help overlay. In the three languages at 1920x1080 and 1280x720, inside a run: the start menu is shown for the
// settings and hidden again, the fight of battle map group `group` is left after the pause menu.
void shootMenus(engine::App& app, std::int32_t group, const TourShot& shot);

}  // namespace app
