/*
 * Checks how many particles a system holds as it emits, ages, pauses and stops, and where they
 * start. Emitter() sets the rate, lifetime and cap, and the world then advances in frames of 0.05
 * s, so a rate of 20 means one particle a frame. The world's seed decides the random part, which
 * lets separate runs be compared.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

ParticleSystem& Emitter(engine::testing::World& world, float rate, float lifetime, int maxParticles) {
    auto& ps = world.Spawn("Sparks").AddComponent<ParticleSystem>();
    ps.emission.rateOverTime = rate;
    ps.main.startLifetime = lifetime;
    ps.main.maxParticles = maxParticles;
    return ps;
}

} // namespace

TEST(ParticleSystem, EmissionCountsFollowRateLifetimeAndCap) {
    struct Case {
        const char* what;
        float rate, lifetime;
        int maxParticles, frames, expected;
    };
    // With a life of 0.22 s a particle lasts 0.22 / 0.05 = 4.4 frames, so five of different ages
    // are alive at once. In the other rows 5 s outlasts the ten frames and none die.
    const Case cases[] = {
        {"one per 0.05 s frame", 20.f, 5.f, 1000, 10, 10},
        {"old ones die after 0.22 s", 20.f, 0.22f, 1000, 10, 5},
        {"capped", 20.f, 5.f, 3, 10, 3},
        {"no rate", 0.f, 5.f, 1000, 10, 0},
    };
    for (const auto& c : cases) {
        engine::testing::World world(1, 0.05f);
        auto& ps = Emitter(world, c.rate, c.lifetime, c.maxParticles);
        world.StepFrames(c.frames);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.what;
    }
}

TEST(ParticleSystem, BurstsStopsAndOneShotEnd) {
    engine::testing::World world(1, 0.05f);
    auto& ps = Emitter(world, 0.f, 5.f, 1000);
    ps.emission.bursts.push_back({0.f, 7});
    ps.main.loop = false;
    ps.main.duration = 0.5f;
    world.Step();
    EXPECT_EQ(ps.particleCount(), 7);
    EXPECT_TRUE(ps.isPlaying());
    // With the first step this makes 0.65 s, past the duration of 0.5 s. The particles live for 5
    // s, so all seven remain.
    world.StepFrames(12);
    EXPECT_FALSE(ps.isPlaying()) << "a one-shot system stops after its duration";
    EXPECT_EQ(ps.particleCount(), 7) << "no second burst";
    EXPECT_TRUE(ps.IsAlive());
    ps.Play();
    ps.emission.rateOverTime = 20.f;
    world.StepFrames(2);
    // Only a lower bound: the seven are still alive and the new rate adds to them.
    EXPECT_GT(ps.particleCount(), 7);
    ps.Stop();
    int live = ps.particleCount();
    world.StepFrames(3);
    EXPECT_EQ(ps.particleCount(), live) << "stopping ends emission only";
    // With true the living particles are removed too.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, FrozenWhileThePauseTimeScaleHolds) {
    engine::testing::World world(1, 0.05f);
    auto& ps = Emitter(world, 20.f, 5.f, 1000);
    world.StepFrames(4);
    Time::SetTimeScale(0.0000001f);
    world.StepFrames(100);
    // The 100 slowed frames add up to 5e-7 s, far too little for a fifth particle.
    EXPECT_EQ(ps.particleCount(), 4);
    // The time scale is global, so it is set back for whatever runs next.
    Time::SetTimeScale(1.f);
}

TEST(ParticleSystem, SameSeedSameParticlesAndWorldSpaceLeavesTheEmitter) {
    auto run = [](uint32_t seed, ParticleSystemSimulationSpace space) {
        engine::testing::World world(seed, 0.05f);
        auto& ps = Emitter(world, 40.f, 5.f, 1000);
        ps.shape.shapeType = ParticleSystemShapeType::Sphere;
        ps.main.simulationSpace = space;
        ps.transform().SetPosition({100.f, 0.f, 0.f});
        world.StepFrames(10);
        // The positions are copied out because the world and its particles end with this call.
        std::vector<Vector3> out;
        for (const auto& p : ps.particles()) out.push_back(p.position);
        return out;
    };
    auto a = run(7, ParticleSystemSimulationSpace::Local);
    auto b = run(7, ParticleSystemSimulationSpace::Local);
    auto c = run(8, ParticleSystemSimulationSpace::Local);
    // 40 a second over 10 * 0.05 s makes 20.
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto world = run(7, ParticleSystemSimulationSpace::World);
    ASSERT_EQ(world.size(), a.size());
    // Local positions leave out the emitter's x of 100 and world positions include it. The seed is
    // the same, so the first particles differ by just that offset.
    EXPECT_NEAR(world.front().x - a.front().x, 100.f, 1e-3f) << "world-space particles start at the emitter";
}
