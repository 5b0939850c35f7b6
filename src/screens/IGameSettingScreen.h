#pragma once

namespace game {

// The settings screen as the ride's HUD and pause panel use it. A ride scene
// without one simply skips these calls.
class IGameSettingScreen {
public:
    virtual ~IGameSettingScreen() = default;
    virtual void Initialized() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace game
