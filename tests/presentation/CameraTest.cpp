/*
 * Drives the camera shaker in small worlds stepped by hand and reads its fields between steps. The
 * tests cover a shake that waits for its phase, a jolt that shrinks over time, a view override
 * that leaves the transform alone, and quaternion scaling. A camera component is added before the
 * shaker in the tests that build a world.
 */
#include <gtest/gtest.h>

#include "common/GameStateManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "presentation/CameraShaker.h"

TEST(CameraShaker, NoShakeUntilThePhaseFirstPasses2Pi) {
    engine::testing::World world;
    auto& camObject = world.Spawn("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.AddComponent<engine::Camera>();
    auto& shaker = camObject.AddComponent<game::CameraShaker>();
    game::GameStateManager::gameState = game::GameState::Running;
    shaker.ShakeWithSpeed(200.f); // angular speed 220 rad/s: passes 2*pi within a few frames
    world.Step();
    EXPECT_EQ(shaker.mod1, 0.f);
    EXPECT_EQ(shaker.shakePosition, engine::Vector3(0.f));
    int frames = 1;
    // The cap of 600 frames turns a shake that never starts into a failed expectation instead of
    // an endless loop.
    while (shaker.mod1 == 0.f && frames < 600) {
        world.Step();
        ++frames;
    }
    EXPECT_NE(shaker.mod1, 0.f);
    EXPECT_TRUE(std::fabs(shaker.mod2) == 1.f && std::fabs(shaker.mod3) == 1.f);
}

TEST(CameraShaker, BumpSetsJoltThatEasesBack) {
    engine::testing::World world;
    auto& camObject = world.Spawn("Main Camera");
    camObject.AddComponent<engine::Camera>();
    auto& shaker = camObject.AddComponent<game::CameraShaker>();
    shaker.CrashWithSpeed(100.f);
    EXPECT_FLOAT_EQ(shaker.curShakeAmount, 0.05f);
    EXPECT_FLOAT_EQ(shaker.curRotationAmount, 0.2f);
    shaker.ShakeWithSpeed(100.f);
    // The two amounts shrink by different ratios: 0.05 to 0.0005 is a hundredth, while 0.2 to 0.02
    // is a tenth.
    world.StepSeconds(3.f);
    EXPECT_NEAR(shaker.curShakeAmount, 0.0005f, 1e-5f);
    EXPECT_NEAR(shaker.curRotationAmount, 0.02f, 1e-4f);
}

TEST(CameraShaker, ViewMatrixCarriesTheShakeNotTheTransform) {
    engine::testing::World world;
    auto& camObject = world.Spawn("Main Camera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    camObject.transform().SetPosition({1.f, 2.f, 3.f});
    camObject.AddComponent<game::CameraShaker>();
    world.Step();
    EXPECT_TRUE(cam.hasWorldToCameraOverride());
    EXPECT_EQ(camObject.transform().position(), engine::Vector3(1.f, 2.f, 3.f));
}

TEST(CameraShaker, NormalizeQuaternionScalesToUnitLength) {
    engine::Quaternion q(2.f, 0.f, 0.f, 0.f);
    game::CameraShaker::NormalizeQuaternion(q);
    // w is the first constructor argument; the length is 2, so 2 / 2 gives 1.
    EXPECT_FLOAT_EQ(q.w, 1.f);
}
