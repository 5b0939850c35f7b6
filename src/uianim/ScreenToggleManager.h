#pragma once
#include <vector>

#include "engine/Object.h"

namespace Tern::TweenAnimation {

class ScreenToggle;

// The registry of the live screen toggles, in registration order.
class ScreenToggleManager {
public:
    static void Register(ScreenToggle& toggle);
    static void Unregister(ScreenToggle& toggle);
    // Shows (isEnable) or hides, on every toggle active in the hierarchy, the
    // animations that take part in screen toggling.
    static void Toggle(bool isEnable, float durationDelta);
    static const std::vector<engine::Ref<ScreenToggle>>& currentScreenToggles();

private:
    static void Prune();
    static std::vector<engine::Ref<ScreenToggle>> _currentScreenToggles;
};

} // namespace Tern::TweenAnimation
