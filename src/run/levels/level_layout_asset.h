#pragma once
// The map generation parameters as the map module's pack stores them: a JSON object whose members
// are the fields of LevelLayoutData; a member left out keeps its default.
#include <string_view>

#include "run/levels/level_layout_data.h"

namespace modules::levels {

// Throws std::runtime_error "<where>: <problem>" for text that is no JSON object, an unknown member,
// or a value of the wrong shape (weights and counts are whole numbers, none below 0).
LevelLayoutData readLevelLayoutData(std::string_view text, std::string_view where);

}  // namespace modules::levels
