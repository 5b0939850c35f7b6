/*
 * Works out the screen size in pixels, the scale from canvas units to pixels, and the canvas area
 * that follows from both. Awake() and rectTransform() each add a stretched RectTransform if none
 * is there.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "engine/Screen.h"

namespace engine::ui {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>().Stretch();
}

Vector2 Canvas::screenSize() const {
    // Both sides must be positive, so an override with only one side set is ignored.
    if (screenSizeOverride.x > 0.f && screenSizeOverride.y > 0.f) return screenSizeOverride;
    const Vector2 s{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (s.x > 0.f && s.y > 0.f) return s;
    return kFallbackScreenSize;
}

float Canvas::scaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0.f ? constantScaleFactor : 1.f;
    Vector2 screen = screenSize();
    // Guards the divisions and logarithms below; screenSize() yields positive sides on its own.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    // Blend in log space so that matching halfway between a wide and a tall screen is symmetric.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // With a 1920x1080 reference, a 3840x1080 screen has logs 1 and 0; a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::canvasRect() const {
    Vector2 s = screenSize() / scaleFactor();
    return Rect(0.f, 0.f, s.x, s.y);
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    if (auto* rt = GetComponent<RectTransform>()) return *rt;
    auto& rt = gameObject().AddComponent<RectTransform>();
    rt.Stretch();
    return rt;
}

} // namespace engine::ui
