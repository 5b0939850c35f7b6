#pragma once
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace game {

class GameManager;
class ITrafficVehicle;
class MotorMover;

// Rides like a bold but careful player, through the same input a player uses:
// throttle held, in a lane of its own direction with room ahead, brushing past
// vehicles close enough for a close call when one is beside its path, braking
// only when the way out is shut. The simulator and the app (--autopilot) drive
// it before each frame, where a player's input events arrive.
class RideAutopilot {
public:
    void Drive(GameManager& gm, int64_t frame);

private:
    struct Plan {
        float targetX = 0.f;
        bool brake = false;
    };
    // Room ahead on a path: the gap to the nearest vehicle overlapping it and
    // that vehicle's speed (internal units, negative when it comes toward us).
    struct Room {
        float gap = 1.0e9f;
        float speed = 0.f;
    };

    Plan Choose(GameManager& gm, const MotorMover& motor, float x, float z) const;
    Room RoomAhead(const MotorMover& motor, float pathX, float z, float halfPath) const;
    static float TimeToReach(const MotorMover& motor, const Room& room);
    float SeekCloseCall(const MotorMover& motor, float laneX, float z, float halfPath) const;
    void Steer(const GameManager& gm, const MotorMover& motor, float error) const;

    // The vehicles of the ride they were found in: a restart or another scene
    // builds a new pool, and the old one is gone with its scene.
    engine::Ref<GameManager> ride_;
    std::vector<ITrafficVehicle*> vehicles_;
    int64_t nextLookup_ = 0;
};

} // namespace game
