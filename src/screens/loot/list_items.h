#pragma once
// The items of a list the screen makes itself from an item template, before its list binds them.
#include <cstddef>
#include <string_view>

#include "platform/scene/game_object.h"

namespace modules::battleloots {

// Adds items made from `templateName` of the interface pack under `list`, named `prefix` and their
// place, until it holds `count`. Items beyond what the list shows hide themselves.
void growListItems(engine::GameObject& list, std::size_t count, std::string_view templateName, std::string_view prefix);

}  // namespace modules::battleloots
