#pragma once

namespace modules::topinfo {

// The top bar's components: the personality hexagon, the slots, the bar's views.
void registerTopBarComponents();

}  // namespace modules::topinfo
