#pragma once

namespace modules::battle {

// The fight's dialogs, banner and run-end screen, for the templates that carry them.
void registerBattleDialogComponents();

}  // namespace modules::battle
