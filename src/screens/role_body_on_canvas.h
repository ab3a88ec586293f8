#pragma once
// A role's body from the battle pack shown on an interface screen: the world body is built under an
// interface holder, scaled from world units to interface units and drawn with the layer and order of
// the canvas around the holder, so that the screen's own pictures above it in the tree stay above it.
#include <string>

#include "platform/scene/game_object.h"

namespace modules {

// Replaces whatever the holder shows by the body `look` ("currentRole" is the run's role), without a
// collision box, standing at the holder's origin. Null, with the reason logged, when it cannot be made.
engine::GameObject* showRoleBodyOnCanvas(engine::GameObject& holder, const std::string& look, const std::string& who);

}  // namespace modules
