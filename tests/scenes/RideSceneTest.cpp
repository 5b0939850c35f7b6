#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectManager.h"
#include "ride/RideFixture.h"

namespace {

using game::GameMode;

engine::Transform* FindDeep(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (engine::Transform* child : root.children())
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    return nullptr;
}

// Sparks fly from the side of the bike that scrapes the road edge, and move
// across when the other side starts to scrape.
TEST_F(RideFixture, ScrapeSparksSitOnTheScrapingSideOfTheBike) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.5f);   // past the countdown
    auto* effects = engine::FindObjectOfType<game::EffectManager>();
    ASSERT_NE(effects, nullptr);
    engine::Transform* scrapePos = FindDeep(motor->transform(), "ScrapePos");
    ASSERT_NE(scrapePos, nullptr) << "the bike template has no ScrapePos";
    ASSERT_NE(effects->scrapeEffectParticles, nullptr);
    EXPECT_EQ(effects->scrapeEffectTrans->parent(), scrapePos);

    struct Case { bool left, right; float side; };
    for (Case c : {Case{true, false, -1.f}, Case{false, true, 1.f}, Case{true, false, -1.f}}) {
        motor->isScrapingLeft = c.left;
        motor->isScrapingRight = c.right;
        motor->SetEnabled(false);   // hold the flags as set: the bike's own update would clear them
        world.StepFrames(3);
        EXPECT_TRUE(effects->scrapeEffectParticles->isPlaying());
        const float bikeX = motor->transform().position().x;
        const float sparksX = effects->scrapeEffectTrans->position().x;
        EXPECT_GT((sparksX - bikeX) * c.side, motor->GetHalfWidth() * 0.5f)
            << "sparks at x " << sparksX << " for a bike at " << bikeX << (c.left ? " scraping left" : " scraping right");
        EXPECT_GT(effects->scrapeEffectParticles->particleCount(), 0);
        for (const engine::Particle& p : effects->scrapeEffectParticles->particles())
            EXPECT_LT(std::fabs(p.position.x), 1.f) << "sparks are kept beside the bike";
        motor->SetEnabled(true);
    }
    motor->isScrapingLeft = motor->isScrapingRight = false;
    world.StepFrames(3);
    EXPECT_FALSE(effects->scrapeEffectParticles->isPlaying());
}

} // namespace
