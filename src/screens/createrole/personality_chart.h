#pragma once
// The personality the chosen traits make, drawn against a scale: for each of the three axes its
// name for the value's direction, the value, and a bar filled by the value's share of the scale.
#include <array>
#include <cstdint>

#include "platform/scene/game_object.h"

namespace modules::createrole {

// `chart` holds "axis_0".."axis_2", each with the text "txt" and the filled picture "fill"; a part
// missing fails naming it.
void showPersonalityChart(engine::GameObject& chart, const std::array<std::int32_t, 3>& personality, int scale);

}  // namespace modules::createrole
