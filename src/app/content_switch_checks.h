#pragma once
// Switches of the command line that name content (a role, a battle map group, an AI graph), checked against the data
// folder before anything starts.
#include "app/command_line.h"

namespace app {

// Throws std::invalid_argument naming the switch, the value and what the content has instead.
void checkSwitchesAgainstContent(const CommandLine& cl);

}  // namespace app
