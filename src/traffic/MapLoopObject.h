#pragma once
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

// One road piece of the loop; `end` marks where the piece ends along z.
class MapLoopObject : public engine::Component {
public:
    engine::Transform* end = nullptr;
};

} // namespace game
