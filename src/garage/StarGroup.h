#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A row of star widgets, each with two children: the unlit picture first, the lit one second.
class StarGroup : public engine::Component {
public:
    std::vector<engine::GameObject*> stars;

    // Lights the first `count` stars.
    void SetStar(int count);
};

} // namespace game
