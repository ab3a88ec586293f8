#pragma once

namespace modules::adventure {

// The event screen's components, by the names its templates use.
void registerEventComponents();

}  // namespace modules::adventure
