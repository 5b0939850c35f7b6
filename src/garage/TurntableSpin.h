#pragma once
#include "engine/Component.h"

namespace game {

// The showroom's turntable: turns the bike on show slowly about the vertical axis.
class TurntableSpin : public engine::Component {
public:
    float degreesPerSecond = 6.f;

protected:
    void Update() override;
};

} // namespace game
