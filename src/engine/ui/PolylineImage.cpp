/*
 * Draws a line through a list of points, either as a solid strip with round ends or as dashes,
 * with a width that runs from startWidth to endWidth. Populate takes the path from DrawnPath,
 * which may smooth it into a curve, and measures it, since widths depend on the distance covered.
 * The strip and the dashes both emit quads through AddQuad4, coloured from the sprite atlas's
 * plain cell, and the round ends reuse the atlas's circle.
 */
#include "engine/ui/PolylineImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

namespace {
// The middle of the atlas's plain cell: filtered samples never reach its neighbours.
Rect SolidUv() {
    const Sprite* white = SpriteAtlas::Default().Find("white");
    if (!white) return {0.f, 0.f, 1.f, 1.f};
    // Keeps the middle fifth: a cell starting at 0.2 and 0.1 wide gives 0.24 to 0.26.
    return {white->uv.x + white->uv.width * 0.4f, white->uv.y + white->uv.height * 0.4f, white->uv.width * 0.2f,
            white->uv.height * 0.2f};
}
} // namespace

namespace {
// Zero for a path with fewer than two points.
float PathLength(const std::vector<Vector2>& path) {
    float total = 0.f;
    for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    return total;
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the direction there.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f *
           ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 + (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}
} // namespace

// Returns either the points themselves or the shared drawn_ buffer, which the next smoothed call
// refills, so the result should not be held across calls. Three points with smoothSteps 4 give 2 x
// 4 + 1 = 9 points.
const std::vector<Vector2>& PolylineImage::DrawnPath() const {
    if (smoothSteps <= 0 || points_.size() < 3) return points_;
    drawn_.clear();
    const size_t n = points_.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends continue straight on.
        const Vector2 p0 = i > 0 ? points_[i - 1] : 2.f * points_[0] - points_[1];
        // The missing neighbour is the mirror image of the inner one: after points at 0 and 10 it
        // would be 20.
        const Vector2 p3 = i + 2 < n ? points_[i + 2] : 2.f * points_[n - 1] - points_[n - 2];
        for (int s = 0; s < smoothSteps; ++s)
            drawn_.push_back(CatmullRom(p0, points_[i], points_[i + 1], p3, float(s) / float(smoothSteps)));
    }
    // Each span stops short of its end point, which the next span adds as its start, so the final
    // point is added here.
    drawn_.push_back(points_.back());
    return drawn_;
}

float PolylineImage::length() const { return PathLength(DrawnPath()); }

// Widths 4 to 2 give 3 halfway along. A path of no length keeps startWidth, which avoids dividing
// by zero.
float PolylineImage::WidthAt(float distance, float total) const {
    if (total <= 0.f) return startWidth;
    return startWidth + (endWidth - startWidth) * Mathf::Clamp01(distance / total);
}

void PolylineImage::Populate(DrawContext& context) const {
    if (points_.size() < 2) return;
    const Color c = DrawColor(context.alpha);
    if (c.a <= 0.f) return;
    const std::vector<Vector2>& path = DrawnPath();
    const float total = PathLength(path);
    // Both lengths must be positive, otherwise the line is solid. Dashed lines return before the
    // round ends are added.
    if (dashLength > 0.f && gapLength > 0.f) {
        PopulateDashes(context, path, total, c);
        return;
    }
    PopulateStrip(context, path, total, c);
    // Round ends.
    AddDisc(context, path.front(), startWidth, c);
    AddDisc(context, path.back(), endWidth, c);
}

// One quad per segment, neighbours sharing their edge at each point: the edge
// lies along the bisector of the bend (a mitre), so the strip has no seams.
void PolylineImage::PopulateStrip(DrawContext& context, const std::vector<Vector2>& path, float total, const Color& c) const {
    // The unit normal to the left of the direction of travel; coinciding points give zero instead
    // of a division by zero.
    auto normalOf = [](Vector2 a, Vector2 b) {
        const Vector2 d = b - a;
        const float len = glm::length(d);
        return len > 0.f ? Vector2(-d.y / len, d.x / len) : Vector2(0.f, 0.f);
    };
    const size_t n = path.size();
    Vector2 previousOffset{0.f};
    float along = 0.f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::length(path[i] - path[i - 1]);
        const Vector2 before = i > 0 ? normalOf(path[i - 1], path[i]) : normalOf(path[0], path[1]);
        const Vector2 after = i + 1 < n ? normalOf(path[i], path[i + 1]) : before;
        Vector2 mitre = before + after;
        const float mitreLength = glm::length(mitre);
        // When the line doubles straight back the two normals cancel out, so the incoming one is
        // used.
        mitre = mitreLength > 1e-4f ? mitre / mitreLength : before;
        // Sharp bends would throw the mitre far out: it is held to twice the half width.
        const float stretch = 1.f / std::max(0.5f, glm::dot(mitre, after));
        // Dividing by the cosine of half the bend keeps the strip's width even: a right-angle bend
        // stretches the offset by about 1.41. The limit of 2 is reached at a bend of 120 degrees.
        const Vector2 offset = mitre * (WidthAt(along, total) * 0.5f * stretch);
        if (i > 0)
            AddQuad4(context, path[i - 1] - previousOffset, path[i - 1] + previousOffset, path[i] + offset, path[i] - offset, c);
        // The next quad starts from this same offset, which is what makes neighbours share an
        // edge.
        previousOffset = offset;
    }
}

// Dashes follow the line round its bends: a dash that crosses a point is drawn in pieces.
void PolylineImage::PopulateDashes(DrawContext& context, const std::vector<Vector2>& path, float total, const Color& c) const {
    const float period = dashLength + gapLength;
    float along = 0.f;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector2 a = path[i - 1], b = path[i];
        const float segment = glm::length(b - a);
        if (segment <= 0.f) continue;
        const Vector2 dir = (b - a) / segment;
        float t = 0.f;
        while (t < segment) {
            // The phase counts from the start of the whole path, so the pattern carries over each
            // point. With dash 6 and gap 4, a first segment of length 4 is all dash, and the next
            // one opens with the remaining 2.
            const float phase = std::fmod(along + t, period);
            if (phase < dashLength) {
                const float end = std::min(segment, t + (dashLength - phase));
                AddSegment(context, a + dir * t, a + dir * end, WidthAt(along + t, total), WidthAt(along + end, total), c);
                t = end;
            } else {
                // Jumps to the start of the next dash; passing the segment's end simply ends the
                // loop.
                t += period - phase;
            }
        }
        along += segment;
    }
}

void PolylineImage::AddSegment(DrawContext& context, Vector2 a, Vector2 b, float widthA, float widthB, const Color& c) const {
    const Vector2 d = b - a;
    const float len = glm::length(d);
    if (len <= 0.f) return;
    const Vector2 normal(-d.y / len, d.x / len);
    AddQuad4(context, a - normal * (widthA * 0.5f), a + normal * (widthA * 0.5f), b + normal * (widthB * 0.5f),
             b - normal * (widthB * 0.5f), c);
}

// Corners go round the outline in order, in the graphic's own space. All four share one uv point,
// so the quad is a flat colour yet stays on the sprite atlas texture.
void PolylineImage::AddQuad4(DrawContext& context, Vector2 c0, Vector2 c1, Vector2 c2, Vector2 c3, const Color& c) const {
    const Affine2& m = context.toScreen;
    DrawQuad& q = context.out.quads.emplace_back();
    q.corners = {m.Apply(c0), m.Apply(c1), m.Apply(c2), m.Apply(c3)};
    const Rect uv = SolidUv();
    const Vector2 centre = uv.center();
    q.uvs = {centre, centre, centre, centre};
    q.color = c;
    q.texture = kSpriteAtlasTexture;
    q.clip = context.clip;
    q.source = this;
}

// Draws nothing when the atlas has no circle or the width is not positive.
void PolylineImage::AddDisc(DrawContext& context, Vector2 centre, float width, const Color& c) const {
    const Sprite* circle = SpriteAtlas::Default().Find("circle");
    if (!circle || width <= 0.f) return;
    // The atlas's circle fills 98 % of its cell.
    const float side = width / 0.98f;
    AddQuad(context, Rect(centre.x - side * 0.5f, centre.y - side * 0.5f, side, side), circle->uv, kSpriteAtlasTexture, c, this);
}

} // namespace engine::ui
