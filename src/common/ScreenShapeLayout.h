#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

// Two placements of one UI rectangle, one for landscape screens and one for
// tall (portrait) phone screens; the one that fits the screen is applied
// whenever the screen's shape changes.
class ScreenShapeLayout : public engine::Component {
public:
    struct Placement {
        engine::Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0.f}, sizeDelta{100.f};
    };
    Placement wide;
    Placement tall;

    // Portrait screens (taller than wide) take the tall placement.
    static bool IsTall(int screenWidth, int screenHeight) { return screenHeight > screenWidth; }
    // Applies the placement for the current screen now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    int applied_ = -1; // 0 wide, 1 tall
};

} // namespace game
