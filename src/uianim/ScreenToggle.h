#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Tern::TweenAnimation {

class TweenAnimation;

// Shows or hides every TweenAnimation below it at once, and lets the
// ScreenToggleManager do the same for all screens.
class ScreenToggle : public engine::Component {
public:
    void ShowAll();
    void HideAll();

    const std::vector<engine::Ref<TweenAnimation>>& tweenAnimations() const { return _tweenAnimations; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<TweenAnimation>> _tweenAnimations;
};

} // namespace Tern::TweenAnimation
