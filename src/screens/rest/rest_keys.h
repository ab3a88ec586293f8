#pragma once
// The keys of the rest site's views: each view is an action scope of its own, and Enter with
// nothing focused takes its one way on, as its default button.
#include <functional>

#include "platform/input/action_scope.h"
#include "platform/scene/game_object.h"

namespace modules::rest {

// The part's scope, added when it has none.
engine::ActionScope& scopeOf(engine::GameObject& part);
// Enter (Confirm) on the part's scope, while nothing of it is focused, calls `press`.
void pressWithNothingFocused(engine::GameObject& part, engine::Component& owner, std::function<void()> press);

}  // namespace modules::rest
