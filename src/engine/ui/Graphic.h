#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// What a graphic needs to emit its quads: its resolved rectangle, where it is on
// screen, the inherited alpha and the clip of the masks above it.
struct DrawContext {
    DrawList& out;
    Rect rect;         // own space (pivot origin), canvas units
    Affine2 toScreen;  // own space -> screen pixels
    float alpha = 1.f; // CanvasGroup alpha from above
    Rect clip = Rect::Infinite();
    float scaleFactor = 1.f; // canvas units -> pixels (for crisp text)
};

// Base of everything a canvas draws. Draws nothing by itself.
class Graphic : public Component {
public:
    Color color = Color::White();
    // False: touches pass through to what is underneath.
    bool raycastTarget = true;
    // Multiplied into the colour when drawn: the colour transitions of buttons
    // use it so that the authored colour stays untouched.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The colour as drawn: color x tint, alpha times the inherited group alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Populate(DrawContext& context) const = 0;
    // Whether a screen point hits this graphic (inside its rectangle by default).
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

protected:
    // A rectangle quad with the given uv rect, in this graphic's own space.
    static void AddQuad(DrawContext& context, const Rect& local, const Rect& uv, uint32_t texture, const Color& color,
                        const Graphic* source);
};

} // namespace engine::ui
