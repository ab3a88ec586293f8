#pragma once
// The designers' shortcut into a fight, `cloudpeak --fight GROUP [--role ID]`: once the start menu is
// up, a new run of the role (default: the one role creation preselects) begins and the fight of the
// battle map group GROUP opens on the battle screen at once, with no map node before it. The store
// it plays in is its own (app::prefsStorePath), so the player's run is never touched.
#include <cstdint>
#include <optional>

#include "platform/routine.h"

namespace app {

// The routine that waits for the start menu and enters the fight; the boot's own failure leaves it
// waiting, as the boot reports that.
engine::Routine enterFightShortcut(std::int32_t group, std::optional<std::int32_t> role);

}  // namespace app
