#pragma once

namespace game {

// The audio manager's template ("AudioManager": every source with its clip,
// loop flag and base volume, the mixer and the bikes' engine sound entries)
// and the engine sound object it makes per ride.
struct AudioManagerTemplate {
    // Registers both templates once per process; later calls do nothing.
    static void RegisterAll();
};

} // namespace game
