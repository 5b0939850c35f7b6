#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A switch between two looks of one thing: `enable` is shown when it is on and
// `disable` when it is off (a speaker and a muted speaker, a lit tab and a dim one).
class ImageToggle : public engine::Component {
public:
    engine::GameObject* enable = nullptr;
    engine::GameObject* disable = nullptr;

    void Toggle(bool isEnable);
    bool IsEnabled() const { return isEnabled_; }

private:
    bool isEnabled_ = false;
};

} // namespace game
