// The polyline image: a seamless strip through its points with round ends,
// its width running from start to end, dashes along its length, and a smooth
// curve that still passes through every point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/PolylineImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vector2;
using engine::ui::DrawQuad;
using engine::ui::PolylineImage;

// The box starts at the canvas origin with its pivot in the bottom-left corner and the canvas has
// scale 1, so the points given to the line can be compared directly with the corners of the drawn
// quads.
struct Line : UiFixture {
    PolylineImage* line = nullptr;
    engine::ui::UiSystem ui;

    Line() {
        engine::ui::RectTransform& rt = Box("Line", {0.f, 0.f}, {1280.f, 720.f});
        rt.pivot = {0.f, 0.f};
        line = &rt.gameObject().AddComponent<PolylineImage>();
    }
    // Returns a copy, so a test can keep the result while it changes the line and builds again.
    std::vector<DrawQuad> Quads() { return ui.Build().quads; }
};

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(PolylineImage, AStripOfOneQuadPerSegmentWithoutSeamsAndRoundEnds) {
    Line f;
    f.line->startWidth = f.line->endWidth = 20.f;
    f.line->SetPositions({{100.f, 100.f}, {300.f, 100.f}, {300.f, 300.f}});
    const auto quads = f.Quads();
    // The segments come first in the list and the ends after them. In a segment's quad, corners 0
    // and 1 span the start edge and 3 and 2 the end edge, with 0 and 3 on the same side.
    ASSERT_EQ(quads.size(), 4u) << "two segments and the two ends";
    // The segments share the corner's edge: the outside of the bend meets at the mitre.
    EXPECT_LT(Distance(quads[0].corners[2], quads[1].corners[1]), 1e-3f);
    EXPECT_LT(Distance(quads[0].corners[3], quads[1].corners[0]), 1e-3f);
    EXPECT_NEAR(Distance(quads[0].corners[0], quads[0].corners[1]), 20.f, 1e-3f);
    // The half width is 10, and a mitre at a right angle lies 10 / cos 45° = 14.14 from the corner
    // point.
    EXPECT_NEAR(Distance(quads[0].corners[2], {300.f, 100.f}), std::sqrt(2.f) * 10.f, 1e-3f) << "a right angle's mitre";
    EXPECT_FALSE(f.line->HitTest({100.f, 100.f}, {}));
    EXPECT_FALSE(f.line->raycastTarget);
}

TEST(PolylineImage, TheWidthRunsFromStartToEndAlongTheLength) {
    Line f;
    f.line->startWidth = 10.f;
    f.line->endWidth = 30.f;
    f.line->SetPositions({{0.f, 0.f}, {100.f, 0.f}, {400.f, 0.f}});
    const auto quads = f.Quads();
    ASSERT_GE(quads.size(), 2u);
    EXPECT_NEAR(Distance(quads[0].corners[0], quads[0].corners[1]), 10.f, 1e-3f);
    // The width follows distance, not point index: 100 of 400 units gives 10 + 0.25 * 20 = 15,
    // while the middle point by index would give 20.
    EXPECT_NEAR(Distance(quads[0].corners[3], quads[0].corners[2]), 15.f, 1e-3f) << "a quarter of the way";
    EXPECT_NEAR(Distance(quads[1].corners[3], quads[1].corners[2]), 30.f, 1e-3f);
}

TEST(PolylineImage, DashesAlongTheLengthAndRoundTheBends) {
    Line f;
    f.line->dashLength = 10.f;
    f.line->gapLength = 10.f;
    f.line->SetPositions({{0.f, 0.f}, {100.f, 0.f}});
    // The period is 10 + 10, so 100 units hold dashes starting at 0, 20, 40, 60 and 80. The count
    // of five also shows that a dashed line gets no extra quads for round ends.
    EXPECT_EQ(f.Quads().size(), 5u);
    // A bend in the middle of a dash draws that dash in two pieces.
    f.line->SetPositions({{0.f, 0.f}, {45.f, 0.f}, {45.f, 55.f}});
    // The length is again 45 + 55 = 100, but the bend at 45 cuts the dash from 40 to 50.
    EXPECT_EQ(f.Quads().size(), 6u);
}

TEST(PolylineImage, ASmoothCurvePassesThroughEveryPoint) {
    Line f;
    const std::vector<Vector2> points{{0.f, 0.f}, {100.f, 80.f}, {200.f, 0.f}, {300.f, 80.f}};
    f.line->SetPositions(points);
    const float straight = f.line->length();
    f.line->smoothSteps = 8;
    EXPECT_EQ(f.line->positionCount(), 4) << "the points stay the line's own";
    EXPECT_GT(f.line->length(), straight);
    const auto quads = f.Quads();
    // Three spans between four points, eight steps each, plus the two ends make 26.
    EXPECT_EQ(quads.size(), 3u * 8u + 2u);
    for (const Vector2& p : points) {
        // The middle of a quad's start or end edge lies on the centre line, so some edge must have
        // its middle on each given point.
        float nearest = 1e9f;
        for (const DrawQuad& q : quads)
            nearest = std::min(
                {nearest, Distance((q.corners[0] + q.corners[1]) * 0.5f, p), Distance((q.corners[2] + q.corners[3]) * 0.5f, p)});
        EXPECT_LT(nearest, 1e-2f) << p.x;
    }
}

// Neither an empty line nor a single point has a segment, and the round ends are not drawn alone
// as a dot.
TEST(PolylineImage, FewerThanTwoPointsDrawNothing) {
    Line f;
    EXPECT_TRUE(f.Quads().empty());
    f.line->SetPositions({{10.f, 10.f}});
    EXPECT_TRUE(f.Quads().empty());
}

} // namespace
