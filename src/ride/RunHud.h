#pragma once
#include <functional>
#include <string>

namespace game {

class MotorMover;

// The in-ride HUD and its countdown as the run controller drives them. The
// run screens implement them; the ride scene builder sets them in the run
// controller before the scene wakes.
class IRunHud {
public:
    virtual ~IRunHud() = default;
    // Once, when the ride's bike exists.
    virtual void Initialized(MotorMover& motor) = 0;
    // The floating texts of added time ("+0.1s") and added score ("+500").
    virtual void ShowAddTime(const std::string& message) = 0;
    virtual void ShowAddScore(const std::string& message) = 0;
    virtual void HideAllGamePlayUI() = 0;
    virtual void ShowAllGamePlayUI() = 0;
};

class IRunCountdown {
public:
    virtual ~IRunCountdown() = default;
    // Counts `time` whole seconds down, then calls onComplete once.
    virtual void RunCountDown(int time, std::function<void()> onComplete, bool ignoreTimeScale) = 0;
};

} // namespace game
