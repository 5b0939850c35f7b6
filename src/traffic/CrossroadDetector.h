#pragma once
#include "engine/Component.h"

namespace game {

// A trigger volume over a crossroad: scraping along the road edge is not
// flagged while the rider is inside one.
class CrossroadDetector : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
