/*
 * Checks how rain, speed lines and scrape sparks respond to a rider whose speed and scraping flags
 * the tests write directly. EffectsWorld builds the bike, the effect manager and the particle
 * systems, then each test steps a few frames and reads back positions, emission rates and playing
 * state. Weather is chosen when the world is constructed, before its first frame. Game state and
 * user settings are static, so tests that change them put them back for those that follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "motor/MotorMover.h"
#include "persistence/UserSetting.h"
#include "presentation/EffectManager.h"
#include "scenes/RideWorld.h"
#include "support/GameState.h"

using game::GameStateManager;

namespace {
// The rider (not driving itself) and the effects that follow it.
struct EffectsWorld {
    // The rain flag is set after the reset, so the reset cannot overwrite it, and before any frame
    // runs.
    explicit EffectsWorld(bool raining) {
        testsupport::ResetGameState();
        GameStateManager::isRaining = raining;
        game::RideWorld::RegisterEffectTemplates();
        auto& bikeObject = world.Spawn("Bike");
        bikeObject.SetTag("Motor");
        bikeObject.transform().SetPosition({1.5f, 0.f, 100.f});
        bike = &bikeObject.AddComponent<game::MotorMover>();
        // With the mover disabled, its own update does not compete with the speed and scraping
        // flags that the tests write.
        bike->SetEnabled(false);
        auto& effectsObject = world.Spawn("EffectManager");
        effects = &effectsObject.AddComponent<game::EffectManager>();
        scrapePos = &world.Spawn("ScrapePos", &bikeObject.transform()).transform();
        // The offset is local to the bike, so changing sides only has to mirror x: 0.4 on the
        // right becomes -0.4 on the left.
        scrapePos->SetLocalPosition({0.4f, 0.1f, -0.5f});
        auto& sparksObject = world.Spawn("ScrapeSparks", &effectsObject.transform());
        sparks = &sparksObject.AddComponent<engine::ParticleSystem>();
        sparks->main.playOnAwake = false; // as the ride scene builds them
        effects->scrapeEffect = &sparksObject;
        auto& lines = world.Spawn("SpeedLines", &effectsObject.transform());
        speedLines = &lines.AddComponent<engine::ParticleSystem>();
        // An arbitrary marker: the rain test expects to find exactly this rate afterwards, which
        // shows that nothing wrote to it.
        speedLines->emission.rateOverTime = 7.f;
        effects->speedEffect = &lines;
    }
    // The flag is static and outlives the world, so it is cleared here even when an assertion ends
    // the test early.
    ~EffectsWorld() { GameStateManager::isRaining = false; }

    engine::testing::World world;
    game::MotorMover* bike = nullptr;
    game::EffectManager* effects = nullptr;
    engine::ParticleSystem* speedLines = nullptr;
    engine::Transform* scrapePos = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};
} // namespace

TEST(Effects, RainFollowsTheRiderWithSplashesBySpeedAndLeavesTheSpeedLinesAlone) {
    struct Case {
        float kmh, rate, lifetime;
    };
    // The expected rate falls by 10 for each km/h from 1500: 1500 - 10 * 20 = 1300, 1500 - 10 * 40
    // = 1100, and 150 km/h reaches exactly 0. The lifetime steps from 0.3 to 0.1 somewhere between
    // 20 and 40 km/h.
    for (Case c : {Case{20.f, 1300.f, 0.3f}, Case{40.f, 1100.f, 0.1f}, Case{150.f, 0.f, 0.1f}}) {
        EffectsWorld w(/*raining=*/true);
        // The mover's speed is 0.4 times the km/h figure, so 20 km/h is stored as 8.
        w.bike->curSpeed = c.kmh * 0.4f;
        w.world.StepFrames(3);
        ASSERT_NE(w.effects->rainSplashParticles, nullptr);
        EXPECT_FLOAT_EQ(w.effects->rainSplashParticles->emission.rateOverTime, c.rate) << c.kmh;
        EXPECT_FLOAT_EQ(w.effects->rainSplashParticles->main.startLifetime, c.lifetime) << c.kmh;
        EXPECT_FLOAT_EQ(w.effects->rainParticles->main.startSpeed, -0.066f * c.kmh) << c.kmh;
        // The bike stands at (1.5, 0, 100), so the rain hangs 6 above it and 40 ahead.
        EXPECT_EQ(w.effects->rainTrans->position(), engine::Vector3(1.5f, 6.f, 140.f));
        EXPECT_EQ(w.speedLines->transform().position(), engine::Vector3(0.f)) << "speed lines moved in the rain";
        EXPECT_FLOAT_EQ(w.speedLines->emission.rateOverTime, 7.f);
    }
}

TEST(Effects, SpeedLinesRunAheadOfTheRiderInTheDry) {
    EffectsWorld w(/*raining=*/false);
    w.bike->curSpeed = 149.f * 0.4f;
    w.world.StepFrames(3);
    EXPECT_EQ(w.effects->rainTrans, nullptr);
    EXPECT_EQ(w.speedLines->transform().position(), engine::Vector3(1.5f, 2.f, 150.f));
    EXPECT_FLOAT_EQ(w.speedLines->emission.rateOverTime, 29.f); // whole part of 29.8
    // The speed is left unchanged, so only the finished state can bring the rate down to 0.
    GameStateManager::gameState = game::GameState::Finished;
    w.world.StepFrames(3);
    EXPECT_FLOAT_EQ(w.speedLines->emission.rateOverTime, 0.f);
    GameStateManager::gameState = game::GameState::Running;
}

// Low hides the speed lines, and only hides them: they go on emitting as at every
// other level, since their particles draw from the ride's random source.
TEST(Effects, AtLowTheSpeedLinesRunUnseen) {
    using Graphic = game::UserSetting::EGrapgicType;
    for (Graphic level : {Graphic::Low, Graphic::Medium, Graphic::Ultra}) {
        EffectsWorld w(/*raining=*/false);
        // Set after the constructor, whose reset would otherwise run later than this choice, and
        // before the first frame.
        game::UserSetting::GetData().GrapgicType = level;
        w.bike->curSpeed = 149.f * 0.4f;
        w.world.StepFrames(3);
        EXPECT_EQ(w.speedLines->transform().position(), engine::Vector3(1.5f, 2.f, 150.f));
        EXPECT_FLOAT_EQ(w.speedLines->emission.rateOverTime, 29.f);
        EXPECT_EQ(w.speedLines->drawn, level != Graphic::Low) << static_cast<int>(level);
    }
    game::UserSetting::GetData().GrapgicType = Graphic::Medium;
}

TEST(Effects, ScrapeSparksFollowTheScrapingSideAndStopWithIt) {
    EffectsWorld w(/*raining=*/false);
    w.world.Step();
    engine::Transform& sparks = w.sparks->transform();
    ASSERT_EQ(sparks.parent(), w.scrapePos);
    EXPECT_FALSE(w.sparks->isPlaying());
    EXPECT_TRUE(w.effects->isParentOnRight);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.99999 allows about half a
    // degree.
    auto turnedTo = [&](float yaw) {
        return std::fabs(glm::dot(sparks.localRotation(), engine::Quat::Euler(0.f, yaw, 180.f))) > 0.99999f;
    };
    EXPECT_TRUE(turnedTo(160.f));

    w.bike->isScrapingLeft = true;
    w.world.StepFrames(2);
    EXPECT_TRUE(w.sparks->isPlaying());
    EXPECT_FALSE(w.effects->isParentOnRight);
    EXPECT_FLOAT_EQ(w.scrapePos->localPosition().x, -0.4f);
    // Only x is mirrored; the offset along the bike stays at -0.5.
    EXPECT_FLOAT_EQ(w.scrapePos->localPosition().z, -0.5f);
    EXPECT_TRUE(turnedTo(-160.f));

    w.bike->isScrapingRight = true; // both sides: the sparks stay where they are
    w.world.StepFrames(2);
    EXPECT_FALSE(w.effects->isParentOnRight);

    // The flags now go from both sides to right only, which is what finally moves the sparks
    // across.
    w.bike->isScrapingLeft = false; // right only
    w.world.StepFrames(2);
    EXPECT_TRUE(w.effects->isParentOnRight);
    EXPECT_FLOAT_EQ(w.scrapePos->localPosition().x, 0.4f);
    EXPECT_TRUE(turnedTo(160.f));

    w.bike->isScrapingRight = false;
    w.world.StepFrames(2);
    EXPECT_FALSE(w.sparks->isPlaying());
}
