/*
 * Checks where a RectTransform ends up on screen, from its anchors, pivot, position and size
 * through the parent chain to the canvas scale. Each test builds a small hierarchy with UiFixture,
 * sets the layout fields directly or through helpers, and reads back rectangles or corners.
 * Results are computed from the current fields when asked for, so the tests change a field and
 * read again without stepping the world.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using engine::ui::Rect;
using engine::ui::RectTransform;

TEST(RectTransform, AnchorsAndPivotPlaceTheRectangle) {
    // The anchors pick a span of the parent, sizeDelta is added to that span, and anchoredPosition
    // moves the pivot from its place in the span. In the third row the anchors meet at the
    // parent's top-right, (500, 250); the offset puts the pivot at (495, 245), and a 50 x 50 box
    // with its pivot top-right starts at (445, 195). In the fifth row the span is 400 x 200, so a
    // delta of (-20, -10) leaves 380 x 190.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expectScreen;
    };
    // Parent: a 400 x 200 box at (100, 50) on a 1280 x 720 canvas of scale 1.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {110, 70, 50, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {445, 195, 50, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50, 200, 200}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 160, 400, 30}},
    };
    for (const Case& c : cases) {
        UiFixture ui;
        auto& parent = ui.Box("Parent", {100, 50}, {400, 200});
        auto& child = ui.world.Spawn("Child", &parent.transform()).AddComponent<RectTransform>();
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        Rect r = child.screenRect();
        EXPECT_NEAR(r.x, c.expectScreen.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expectScreen.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expectScreen.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expectScreen.height, 1e-3f);
        // rect() is measured from the pivot: a 100 wide box with a centred pivot starts at x =
        // -50.
        EXPECT_NEAR(child.rect().x, -c.pivot.x * r.width, 1e-3f);
    }
}

TEST(RectTransform, CanvasScalesWithTheScreen) {
    struct Case {
        Vector2 screen;
        float match;
        float expectScale;
    };
    // The canvas is authored at 1280 x 720, so 2560 x 720 has a width ratio of 2 and a height
    // ratio of 1. Match 0 takes the width, 1 the height, and 0.5 gives 2 to the power 0.5, not the
    // plain average 1.5.
    const Case cases[] = {
        {{1920, 1080}, 0.f, 1.5f}, {{1920, 1080}, 1.f, 1.5f},        {{2560, 720}, 0.f, 2.f},
        {{2560, 720}, 1.f, 1.f},   {{2560, 720}, 0.5f, 1.41421354f}, // halfway in log space
    };
    for (const Case& c : cases) {
        UiFixture ui;
        ui.canvas->screenSizeOverride = c.screen;
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.expectScale, 1e-5f);
        // A full-screen child covers the screen whatever the scale.
        auto& full = ui.Box("Full", {0, 0}, {0, 0});
        full.Stretch();
        Rect r = full.screenRect();
        EXPECT_NEAR(r.width, c.screen.x, 1e-2f);
        EXPECT_NEAR(r.height, c.screen.y, 1e-2f);
        // A 100-unit box in the top-right corner is 100 * scale pixels.
        auto& corner = ui.Box("Corner", {0, 0}, {100, 100});
        // With anchors and pivot all at (1, 1) and a zero position, the box's top-right corner
        // lies on the canvas's own.
        corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
        Rect q = corner.screenRect();
        EXPECT_NEAR(q.xMax(), c.screen.x, 1e-2f);
        EXPECT_NEAR(q.width, 100.f * c.expectScale, 1e-2f);
    }
}

TEST(RectTransform, ScaleAndCornersFollowTheParentChain) {
    UiFixture ui;
    auto& parent = ui.Box("Parent", {200, 100}, {400, 200});
    parent.pivot = {0.5f, 0.5f}; // now centred on (200, 100)
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = ui.Box("Child", {0, 0}, {10, 10}, &parent.transform());
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    // Parent bottom-left in its own space is (-200, -100), scaled x2 about (200, 100).
    EXPECT_NEAR(corners[0].x, 200.f - 400.f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 100.f - 200.f, 1e-3f);
    // Corners run from bottom-left to top-left to top-right, and the child's 10 units double under
    // the parent's scale.
    EXPECT_NEAR(corners[2].x - corners[0].x, 20.f, 1e-3f);
    EXPECT_NEAR(corners[1].y - corners[0].y, 20.f, 1e-3f);
    // Size changes of the parent are seen at once (nothing cached).
    parent.sizeDelta = {100, 100};
    child.GetWorldCorners(corners);
    // Half of the new width is 50, which the scale of 2 turns into 100 pixels left of the pivot.
    EXPECT_NEAR(corners[0].x, 200.f - 100.f, 1e-3f);
}

TEST(RectTransform, SizeAndOffsetHelpers) {
    UiFixture ui;
    auto& parent = ui.Box("Parent", {0, 0}, {400, 200});
    auto& child = ui.Box("Child", {0, 0}, {0, 0}, &parent.transform());
    child.anchorMin = {0.25f, 0};
    child.anchorMax = {0.75f, 1};
    child.SetSizeWithCurrentAnchors(ui::Axis::Horizontal, 300.f);
    EXPECT_FLOAT_EQ(child.rect().width, 300.f);
    // The anchors span half of 400, so a width of 300 needs a sizeDelta of 100 on top of the 200.
    EXPECT_FLOAT_EQ(child.sizeDelta.x, 100.f);
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-10, -20});
    // The offsets inset the anchor span on both sides: 200 - 10 - 10 = 180 across and 200 - 20 -
    // 20 = 160 up.
    EXPECT_FLOAT_EQ(child.rect().width, 180.f);
    EXPECT_FLOAT_EQ(child.rect().height, 160.f);
    child.SetInsetAndSizeFromParentEdge(ui::Edge::Right, 5.f, 50.f);
    // The inset is measured inward from the parent's right edge: 400 - 5 = 395.
    EXPECT_NEAR(child.screenRect().xMax(), 395.f, 1e-3f);
    EXPECT_NEAR(child.screenRect().width, 50.f, 1e-3f);
    Vector2 lp = child.localPosition();
    child.SetLocalPosition(lp + Vector2(7, 0));
    EXPECT_NEAR(child.screenRect().xMax(), 402.f, 1e-3f);
}
