#pragma once

namespace testsupport {

// Puts the game's static state back as a fresh process has it: the run state,
// the settings, the control choices, the lifetime statistics and lock flags;
// the preference store empty and in memory, no player data loaded. The
// catalogue's cache is kept: its records are the same for every test.
void ResetGameState();

} // namespace testsupport
