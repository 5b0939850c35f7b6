#pragma once
#include <string>

namespace game {

// Which engine sound a bike's sound event name asks for. The audio manager's
// template lists one entry per bike; the name must match exactly.
struct BikeSoundPair {
    std::string eventName;    // the bike record's sound event name ("engine_motor_0")
    std::string resourceName; // the engine sound template meant for it
};

} // namespace game
