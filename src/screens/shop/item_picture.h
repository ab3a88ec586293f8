#pragma once
// Puts a sprite of the interface pack on an object's image, as the reward screens' goods and chests
// show their items; a missing sprite is logged with the object and leaves the image as it was.
#include <string>

#include "platform/scene/game_object.h"

namespace modules::shop {

void showPicture(engine::GameObject& on, const std::string& sprite);

}  // namespace modules::shop
