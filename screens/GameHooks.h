#pragma once

// Installs every hook the screens and the battle layer give the layers below them: the chooser rows
// of each list mode, the item and equipment describers of the core's windows and the buff texts of
// remnant pages. Start-up calls it once; a fixture or a bench calls it after each
// ProcessState::ResetAll, which drops them all.
void InstallGameHooks();
