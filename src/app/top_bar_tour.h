#pragma once
// The screenshot tour's top bar over a fight: a personality change with its pop-ups and the
// hexagon's info line, and the elixir action box on the hero's turn; both sizes, three languages.
#include <cstdint>

#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

void shootTopBar(engine::App& app, std::int32_t group, const TourShot& shot);

}  // namespace app
