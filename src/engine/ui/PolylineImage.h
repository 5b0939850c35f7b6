#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A line of a given width through a list of points, drawn as a strip of one
// quad per segment mitred at the points, with round ends; or dashed. The points are in the
// graphic's own space (pivot origin, canvas units); the width runs from
// startWidth at the first point to endWidth at the last, along the length.
// Takes no touches of its own.
class PolylineImage : public Graphic {
public:
    float startWidth = 10.f;
    float endWidth = 10.f;
    // Both above zero: drawn as dashes of dashLength with gaps of gapLength, square-ended.
    float dashLength = 0.f;
    float gapLength = 0.f;
    // Above zero: drawn as a smooth curve through the points (Catmull-Rom), with
    // this many pieces per segment; the points stay the line's own.
    int smoothSteps = 0;

    PolylineImage() { raycastTarget = false; }

    void SetPositions(std::vector<Vector2> points) { points_ = std::move(points); }
    const std::vector<Vector2>& positions() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // The length along the line as drawn.
    float length() const;

    void Populate(DrawContext& context) const override;
    bool HitTest(Vector2, const Rect&) const override { return false; }

private:
    // The path as drawn: the points, or the curve through them.
    const std::vector<Vector2>& DrawnPath() const;
    float WidthAt(float distance, float total) const;
    void PopulateStrip(DrawContext& context, const std::vector<Vector2>& path, float total, const Color& c) const;
    void AddSegment(DrawContext& context, Vector2 a, Vector2 b, float widthA, float widthB, const Color& c) const;
    void AddQuad4(DrawContext& context, Vector2 c0, Vector2 c1, Vector2 c2, Vector2 c3, const Color& c) const;
    void AddDisc(DrawContext& context, Vector2 centre, float width, const Color& c) const;
    void PopulateDashes(DrawContext& context, const std::vector<Vector2>& path, float total, const Color& c) const;

    std::vector<Vector2> points_;
    mutable std::vector<Vector2> drawn_;
};

} // namespace engine::ui
