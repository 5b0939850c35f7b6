/*
 * Checks the camera that follows the bike on a small rig built by hand instead of a full ride
 * scene. The tests write speed, brake and crash state into a switched-off bike, step the world and
 * read what the follow made of them. Speed widens the view and moves the camera forward, and
 * braking pushes it further. A crash hands the camera to the loose head through Push, and Reset
 * brings it back to the anchor. The last test checks the frame order between the follow, the shake
 * and the sky camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "presentation/CameraMover.h"
#include "presentation/CameraShaker.h"
#include "support/GameState.h"

using game::GameStateManager;

namespace {
// A bike that does not drive itself (the test sets its speed, brake and state),
// the anchor the camera follows, the scene's main camera and the loose head.
struct CameraRig {
    // The first flag leaves out the tag by which the follow finds its camera; the second adds the
    // shake and its sky camera. Game state is reset before anything is spawned.
    explicit CameraRig(bool tagMainCamera = true, bool withShaker = false) {
        testsupport::ResetGameState();
        auto& camObject = world.Spawn("Main Camera");
        if (tagMainCamera) camObject.SetTag("MainCamera");
        cam = &camObject.AddComponent<engine::Camera>();
        // Away from the anchor, so a camera the follow never moved can be told from one that it
        // did.
        camObject.transform().SetPosition({5.f, 5.f, 5.f});
        // As in the ride scene, the shake exists before the bike and its follow.
        if (withShaker) {
            shaker = &camObject.AddComponent<game::CameraShaker>();
            auto& skyObject = world.Spawn("Sky Camera");
            shaker->skyCamera = &skyObject.AddComponent<engine::Camera>();
        }

        auto& headObject = world.Spawn("Head");
        headObject.SetTag("Head");
        // Parked far from the bike; Reset must bring the head back to exactly this place.
        headObject.transform().SetPosition({0.f, 5.f, -1000.f});
        head = &headObject.AddComponent<engine::Rigidbody>();
        head->mass = 25.f;
        // Without gravity the head's velocity comes from the crash force alone, which the push
        // test relies on.
        head->useGravity = false;

        auto& bikeObject = world.Spawn("Bike");
        bikeObject.SetTag("Motor");
        bikeObject.transform().SetPosition({1.5f, 0.f, 100.f});
        bike = &bikeObject.AddComponent<game::MotorMover>();
        // Switched off so that the bike's own update does not overwrite the speed and flags the
        // tests write.
        bike->SetEnabled(false);
        auto& anchorObject = world.Spawn("CameraAnchor", &bikeObject.transform());
        // With the bike unrotated at (1.5, 0, 100) this puts the anchor at (1.5, 1.35, 100.05).
        anchorObject.transform().SetLocalPosition({0.f, 1.35f, 0.05f});
        anchor = &anchorObject.transform();
        mover = &bikeObject.AddComponent<game::CameraMover>();
        mover->parentTrans = anchor;
    }
    // The game state is static and the crash tests leave it at Finished, so it is put back for the
    // tests that follow.
    ~CameraRig() { GameStateManager::gameState = game::GameState::Running; }

    engine::Vector3 Offset() const { return cam->transform().position() - anchor->position(); }

    engine::testing::World world;
    engine::Camera* cam = nullptr;
    engine::Rigidbody* head = nullptr;
    game::MotorMover* bike = nullptr;
    engine::Transform* anchor = nullptr;
    game::CameraMover* mover = nullptr;
    game::CameraShaker* shaker = nullptr;
};
} // namespace

// The view goes from 60 to 70 degrees over internal speeds 0 to 300.3 and stays there: 150 gives
// 60 + 10 × 150 / 300.3 = 64.995. The forward shift is the gain over 60 divided by 120, so about
// 0.083 at the full 70.
TEST(CameraMover, FieldOfViewWidensWithInternalSpeedAndShiftsTheCameraForward) {
    struct Case {
        float internalSpeed, fov;
    };
    for (Case c : {Case{0.f, 60.f}, Case{150.f, 64.995f}, Case{300.3f, 70.f}, Case{500.f, 70.f}}) {
        CameraRig rig;
        rig.bike->curSpeed = c.internalSpeed;
        rig.world.StepFrames(3);
        EXPECT_NEAR(rig.cam->fieldOfView, c.fov, 1e-3f) << "internal speed " << c.internalSpeed;
        const engine::Vector3 offset = rig.Offset();
        EXPECT_NEAR(offset.z, (c.fov - 60.f) / 120.f, 1e-4f) << "internal speed " << c.internalSpeed;
        EXPECT_NEAR(offset.x, 0.f, 1e-5f);
        EXPECT_NEAR(offset.y, 0.f, 1e-5f);
    }
}

// The push settles at a thousandth of the speed in km/h, capped at 0.15, so 100 km/h gives 0.1.
// Without the brake it returns to 0, and while Preparing it settles lower, at 0.06 for 200 km/h.
TEST(CameraMover, BrakingPushesTheCameraForwardUpToTheCap) {
    struct Case {
        float kmh;
        bool brake;
        game::WheelieState state;
        float settled;
    };
    const Case cases[] = {
        {200.f, true, game::WheelieState::Charging, 0.15f}, // 0.2 wanted, capped
        {100.f, true, game::WheelieState::Charging, 0.1f},
        {200.f, false, game::WheelieState::Charging, 0.f},
        {200.f, true, game::WheelieState::Preparing, 0.06f},
    };
    for (const Case& c : cases) {
        CameraRig rig;
        // The bike's speed field uses internal units, 0.4 for each km/h, so 200 km/h is 80.
        rig.bike->curSpeed = c.kmh * 0.4f;
        rig.bike->brakePressed = c.brake;
        rig.bike->wheelieState = c.state;
        // Starts at a value no case settles on, so the push has to rise in some cases and fall in
        // another.
        rig.mover->forwardDistance = 0.03f;
        // The push approaches its goal over time; 15 seconds brings it within the tolerance.
        rig.world.StepSeconds(15.f);
        EXPECT_NEAR(rig.mover->forwardDistance, c.settled, 1e-4f) << c.kmh << " km/h, brake " << c.brake;
    }
}

// The force is 200 for each km/h, held within the limits: 80 km/h gives 16000, while 50 and 125
// km/h land exactly on the two ends.
TEST(CameraMover, CrashForceIsClampedBetween10000And25000) {
    struct Case {
        float kmh, force;
    };
    for (Case c : {Case{0.f, 10000.f}, Case{50.f, 10000.f}, Case{80.f, 16000.f}, Case{125.f, 25000.f}, Case{300.f, 25000.f}}) {
        EXPECT_FLOAT_EQ(game::CameraMover::CrashForce(c.kmh), c.force) << c.kmh << " km/h";
    }
}

TEST(CameraMover, PushThrowsTheHeadForwardAndUpWithTheCameraOnIt) {
    CameraRig rig;
    rig.bike->curSpeed = 100.f * 0.4f; // 20000
    rig.bike->tilt = 0.5f;
    rig.world.StepFrames(2);
    // Read before the push: the head is moved to this point before it carries the camera, so the
    // view does not jump.
    const engine::Vector3 eye = rig.cam->transform().position();
    rig.mover->Push();
    EXPECT_EQ(rig.cam->transform().parent(), &rig.head->transform());
    EXPECT_NEAR(glm::length(rig.head->transform().position() - eye), 0.f, 1e-5f);
    GameStateManager::gameState = game::GameState::Finished;
    rig.bike->isCrashed = true;
    // Three frames pass, but the velocity below is that of a single physics step, so the force
    // must not be applied again on later ones.
    rig.world.StepFrames(3);
    // A plain force for one physics step: velocity = F / m × step along (0.2 h, 0.8, 1).
    const engine::Vector3 d = glm::normalize(engine::Vector3(0.1f, 0.8f, 1.f));
    const engine::Vector3 v = rig.head->velocity;
    // The expected speed is 20000 / 25 = 800 times the physics step, read from the engine so the
    // check holds for any step length.
    EXPECT_NEAR(glm::length(v), 20000.f / 25.f * engine::Time::fixedDeltaTime(), 1e-2f);
    EXPECT_NEAR(glm::dot(glm::normalize(v), d), 1.f, 1e-5f);
    EXPECT_GT(rig.cam->transform().position().z, eye.z) << "the camera rides with the head";
}

TEST(CameraMover, AfterACrashTheViewNarrowsTo60WithTheHeadAndResetReturnsToTheAnchor) {
    CameraRig rig;
    // Beyond 300.3, so the view is at its full 70 degrees and the narrowing has a known start.
    rig.bike->curSpeed = 400.f;
    rig.world.StepFrames(2);
    ASSERT_NEAR(rig.cam->fieldOfView, 70.f, 1e-4f);
    rig.mover->Push();
    GameStateManager::gameState = game::GameState::Finished;
    rig.bike->isCrashed = true;
    // The bike's speed still reads 400 here, so the return to 60 shows that the crash overrides
    // the widening by speed.
    rig.world.StepSeconds(2.f);
    EXPECT_NEAR(rig.cam->fieldOfView, 60.f, 1e-3f);
    EXPECT_EQ(rig.cam->transform().parent(), &rig.head->transform());

    // Checked without stepping: Reset itself detaches the camera, puts it on the anchor and sends
    // the head back.
    rig.mover->Reset();
    EXPECT_EQ(rig.cam->transform().parent(), nullptr);
    EXPECT_NEAR(glm::length(rig.cam->transform().position() - rig.anchor->position()), 0.f, 1e-5f);
    EXPECT_EQ(rig.head->transform().position(), engine::Vector3(0.f, 5.f, -1000.f));
}

// With no camera tagged, the follow must neither fail nor move the untagged one, even at a speed
// that would shift it.
TEST(CameraMover, WithoutAMainCameraTheFollowDoesNothing) {
    CameraRig rig(/*tagMainCamera=*/false);
    rig.bike->curSpeed = 200.f;
    rig.world.StepFrames(5);
    EXPECT_EQ(rig.cam->transform().position(), engine::Vector3(5.f, 5.f, 5.f));
}

// The bike moves before every step, so a view built before the follow had run would lag by a
// frame, 72 / 60 = 1.2 units, far beyond the tolerance below.
TEST(CameraMover, TheShakenViewAndTheSkyCameraUseThisFramesFollow) {
    CameraRig rig(/*tagMainCamera=*/true, /*withShaker=*/true);
    // At 72 the view is about 62.4 degrees, so the sky camera cannot match it by merely keeping
    // 60.
    rig.bike->curSpeed = 72.f;
    // A roll of 10 degrees, so that the rotations compared below are not both the identity.
    rig.anchor->SetLocalRotation(engine::Quat::Euler(0.f, 0.f, 10.f));
    engine::Transform& bike = rig.bike->transform();
    for (int frame = 0; frame < 5; ++frame) {
        bike.SetPosition(bike.position() + engine::Vector3(0.f, 0.f, 1.2f)); // 72 units/s at 60 frames/s
        rig.world.Step();
    }
    ASSERT_EQ(rig.shaker->mod1, 0.f); // not seeded yet: the view carries no shake
    // The camera's inverse transform with z flipped, because view space looks along negative z
    // while the transform looks along positive z.
    const engine::Matrix4 expected =
        glm::scale(engine::Matrix4(1.f), engine::Vector3(1.f, 1.f, -1.f)) * rig.cam->transform().worldToLocalMatrix();
    const engine::Matrix4 view = rig.cam->worldToCameraMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(view[c][r], expected[c][r], 1e-4f) << "column " << c << " row " << r;
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(glm::dot(rig.shaker->skyCamera->transform().rotation(), rig.cam->transform().rotation())), 1.f, 1e-6f);
    EXPECT_FLOAT_EQ(rig.shaker->skyCamera->fieldOfView, rig.cam->fieldOfView);
}
