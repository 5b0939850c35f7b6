#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

// A screen-space overlay: the root of a UI tree, drawn over the 3D view.
// Its rectangle covers the screen; content is authored at the reference
// resolution and scaled to the screen. Canvases draw in sortingOrder (higher
// on top), ties in creation order. A Canvas under another Canvas is just a
// part of its parent's tree.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortingOrder = 0;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.f, 1080.f};
    // 0 scales with the width, 1 with the height, in between blends (logarithmically).
    float matchWidthOrHeight = 0.5f;
    // Scale used by ConstantPixelSize.
    float constantScaleFactor = 1.f;
    // Screen size in pixels when non-zero; otherwise the engine's screen size.
    Vector2 screenSizeOverride{0.f, 0.f};

    Vector2 screenSize() const;
    // Canvas units -> screen pixels.
    float scaleFactor() const;
    // The canvas area in canvas units (origin bottom-left).
    Rect canvasRect() const;
    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    // The screen size when the engine reports none (headless, before a window exists).
    static constexpr Vector2 kFallbackScreenSize{1280.f, 720.f};

protected:
    void Awake() override;
};

} // namespace engine::ui
