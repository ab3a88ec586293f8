#pragma once
// The faces a card dialog lists its cards on: "SkillCard" faces with a CardUI at a scale, the
// keyword tip and the list's drag. A dialog makes them itself before its list binds them (the list's
// own growing logs each copy as an error); faces beyond the list hide themselves.
#include <cstddef>
#include <functional>

#include "platform/scene/game_object.h"

class DataGroup;

namespace modules::battle {

// Adds faces named "card<i>" under `grid` until it holds `count`; `dress` is given each new face.
void growCardFaces(engine::GameObject& grid, std::size_t count, float scale,
                   const std::function<void(engine::GameObject& face)>& dress = {});
// The item list on `grid`, attached the first time.
DataGroup& cardGrid(engine::GameObject& grid);

}  // namespace modules::battle
