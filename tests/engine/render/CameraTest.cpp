/*
 * Checks the camera's matrices and the choice and order of cameras in a scene. The tests place a
 * camera through its transform and send world points through the view matrix, and in one test
 * through the projection too, comparing where they land. The engine looks along +z while view
 * space looks along -z, so points ahead of the camera are expected at negative view z.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A w of 1 makes p a point, so the camera's position counts as well as its rotation.
Vector3 ToView(const Camera& cam, const Vector3& p) { return Vector3(cam.worldToCameraMatrix() * Vector4(p, 1.f)); }

} // namespace

TEST(Camera, WorldToCameraLooksDownMinusZWithRightStayingRight) {
    struct Case {
        Vector3 position, euler, world, expectView;
    };
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, 0}, {0, 0, 0}, {0, 0, -5}},   // ahead: negative view z
        {{0, 0, -5}, {0, 0, 0}, {1, 2, -5}, {1, 2, 0}},   // right is +x, up is +y
        {{0, 0, 0}, {0, 90, 0}, {3, 0, 0}, {0, 0, -3}},   // turned right: +x world is ahead
        {{0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {0, 0, -10}}, // looking straight down
    };
    for (const auto& c : cases) {
        engine::testing::World world;
        auto& go = world.Spawn("Cam");
        go.transform().SetPosition(c.position);
        go.transform().SetEulerAngles(c.euler);
        auto& cam = go.AddComponent<Camera>();
        ExpectNear(ToView(cam, c.world), c.expectView);
        // The view is the world-to-local matrix with z negated afterwards, which is the change
        // from a +z to a -z forward axis.
        Matrix4 expected = glm::scale(Matrix4(1.f), Vector3(1, 1, -1)) * go.transform().worldToLocalMatrix();
        EXPECT_EQ(cam.worldToCameraMatrix(), expected);
    }
}

TEST(Camera, OverrideReplacesTheViewUntilReset) {
    engine::testing::World world;
    auto& go = world.Spawn("Cam");
    go.transform().SetPosition({1, 2, 3});
    auto& cam = go.AddComponent<Camera>();
    Matrix4 natural = cam.worldToCameraMatrix();
    // Multiplying from the left shifts the result in view space, along the camera's own right
    // axis, whatever way it faces.
    Matrix4 shaken = glm::translate(Matrix4(1.f), Vector3(0.1f, 0, 0)) * natural;
    cam.SetWorldToCameraMatrix(shaken);
    EXPECT_TRUE(cam.hasWorldToCameraOverride());
    go.transform().SetPosition({50, 0, 0}); // the transform no longer decides
    EXPECT_EQ(cam.worldToCameraMatrix(), shaken);
    cam.ResetWorldToCameraMatrix();
    EXPECT_FALSE(cam.hasWorldToCameraOverride());
    // The move made during the override counts after the reset: seen from x = 50, a point 10 ahead
    // lies at view z -10.
    ExpectNear(ToView(cam, {50, 0, 10}), {0, 0, -10});
}

TEST(Camera, ProjectionMapsClipPlanesAndFieldOfView) {
    engine::testing::World world;
    auto& go = world.Spawn("Cam");
    auto& cam = go.AddComponent<Camera>();
    cam.fieldOfView = 60.f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 200.f;
    const float aspect = 16.f / 9.f;
    // Takes a world point through view and projection and divides by w. It holds cam by reference,
    // so the later change of aspect takes effect.
    auto ndc = [&](const Vector3& point) {
        Vector4 clip = cam.projectionMatrix(aspect) * cam.worldToCameraMatrix() * Vector4(point, 1.f);
        return Vector3(clip) / clip.w;
    };
    // Half of the 60 degree field of view: at distance 10 the top edge is 10 * 0.577 = 5.77 up,
    // and the right edge is aspect times as far out.
    const float t = std::tan(30.f * Mathf::Deg2Rad);
    ExpectNear(ndc({0, 0, 0.5f}), {0, 0, -1});
    ExpectNear(ndc({0, 0, 200.f}), {0, 0, 1}, 1e-3f);
    EXPECT_NEAR(ndc({0, 10.f * t, 10.f}).y, 1.f, 1e-4f);
    EXPECT_NEAR(ndc({10.f * t * aspect, 0, 10.f}).x, 1.f, 1e-4f);
    cam.aspect = 1.f; // its own aspect wins over the screen's
    EXPECT_NEAR(ndc({10.f * t, 0, 10.f}).x, 1.f, 1e-4f);
    // Viewport x and y run from 0 to 1, so the centre is 0.5, while z stays the distance of 7 in
    // world units.
    ExpectNear(cam.WorldToViewportPoint({0, 0, 7.f}, aspect), {0.5f, 0.5f, 7.f});
}

TEST(Camera, MainIsTheEnabledTaggedOneAndAllAreInDepthOrder) {
    engine::testing::World world;
    auto& a = world.Spawn("Front").AddComponent<Camera>();
    a.depth = 5.f;
    auto& tagged = world.Spawn("Eye");
    tagged.SetTag("MainCamera");
    auto& main = tagged.AddComponent<Camera>();
    auto& sky = world.Spawn("Sky").AddComponent<Camera>();
    sky.depth = -1.f;
    EXPECT_EQ(Camera::main(), &main);
    // Order is by rising depth. main keeps its default, which has to lie between -1 and 5 for this
    // list to hold.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&sky, &main, &a}));
    main.SetEnabled(false);
    // The two cameras left are enabled but not tagged, and neither steps in.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&sky, &a}));
}
