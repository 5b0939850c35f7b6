#pragma once
#include <string>

namespace game {

// What the daily rewards ask of the garage when they give a bike: show its
// model and open the bike screen on it. The garage root implements it and the
// scene builder hands it to the daily login screen; while it is unset a bike
// reward is still granted, only not shown.
class IRewardGarage {
public:
    virtual ~IRewardGarage() = default;
    virtual void ShowMotor(const std::string& motorId) = 0;
    virtual void CallBack_OpenGarage() = 0;
};

} // namespace game
