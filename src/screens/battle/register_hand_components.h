#pragma once

namespace modules::battle {

// The hand of the battle screen and its targeting arrow, by class name for the templates.
void registerHandComponents();

}  // namespace modules::battle
