#pragma once
// The paths of the chapter map, one picture stretched between two linked nodes. Their look tells
// their state by shape as well as colour: a walked path is a solid ink stroke, an open one (from
// the node just finished to a node that may be entered now) gold chevrons pointing on, any other
// small grey dots.
#include <string>

#include "platform/math.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "run/levels/node_vo.h"

namespace modules::levels {

enum class PathState { Walked, Open, Closed };

PathState pathState(const NodeVo& from, const NodeVo& to);
// "map_path_done", "map_path_open", "map_path_locked".
const char* pathSprite(PathState state);
// "path_<col>_<row>_<col>_<row>", the boss written as "boss".
std::string pathName(const NodeVo& from, const NodeVo& to);

// Lays the path from `fromNode` to `toNode` under `paths`, between the places `from` and `to` (local
// positions in its space), leaving room at both ends for the icons.
void drawPath(engine::GameObject& paths, const NodeVo& fromNode, const NodeVo& toNode, engine::Vector2 from,
              engine::Vector2 to, engine::AssetResolver& sprites);

}  // namespace modules::levels
