#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalogue/ResourcesWrapper.h"
#include "common/ControllerStates.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Textures.h"
#include "engine/ui/RectTransform.h"
#include "motor/InputController.h"
#include "motor/UIHandlebar.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "presentation/BikeCockpit.h"
#include "presentation/EffectManager.h"
#include "presentation/WeatherManager.h"
#include "ride/RideFixture.h"
#include "scenes/CockpitTextures.h"
#include "traffic/TrafficMover.h"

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
    world.StepSeconds(3.5f); // past the countdown
    auto* effects = engine::FindObjectOfType<game::EffectManager>();
    ASSERT_NE(effects, nullptr);
    engine::Transform* scrapePos = FindDeep(motor->transform(), "ScrapePos");
    ASSERT_NE(scrapePos, nullptr) << "the bike template has no ScrapePos";
    ASSERT_NE(effects->scrapeEffectParticles, nullptr);
    EXPECT_EQ(effects->scrapeEffectTrans->parent(), scrapePos);

    struct Case {
        bool left, right;
        float side;
    };
    for (Case c : {Case{true, false, -1.f}, Case{false, true, 1.f}, Case{true, false, -1.f}}) {
        motor->isScrapingLeft = c.left;
        motor->isScrapingRight = c.right;
        motor->SetEnabled(false); // hold the flags as set: the bike's own update would clear them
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

namespace {

std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (const auto& go : engine::AllGameObjects())
        if (go->name() == name && !go->destroyPending()) out.push_back(go.get());
    return out;
}

// A career ride to a finish with checkpoints lays a gate at each checkpoint's
// distance and the finish line at the mission's end; other rides lay none.
TEST_F(RideFixture, GatesStandAtTheCheckpointDistancesAndTheFinish) {
    struct Case {
        int mission;
        GameMode mode;
        int checkpoints;
    };
    const Case cases[] = {
        {7, GameMode::Career, 3},
        {13, GameMode::Career, 1},
        {0, GameMode::Career, 0},  // a finish and no checkpoint
        {7, GameMode::Endless, 0}, // no gates and no finish
    };
    for (const Case& c : cases) {
        // Where the mission's record puts them: its checkpoints evenly spread up to its finish.
        const game::MissionStats& record = *game::ResourcesWrapper::GetMissionStats(c.mission);
        const bool career = c.mode == GameMode::Career;
        if (career) {
            ASSERT_EQ(record.cpCount, c.checkpoints) << "mission " << c.mission;
        }
        std::vector<float> gates;
        for (int i = 1; i <= c.checkpoints; ++i)
            gates.push_back(record.totalDistanceInMeters / static_cast<float>(c.checkpoints + 1) * static_cast<float>(i));
        BuildRide(c.mode, [&] { game::UserProfileData::SetCurrentMissionId(c.mission); });
        std::vector<float> zs;
        for (engine::GameObject* gate : Named("CheckPoint")) {
            zs.push_back(gate->transform().position().z);
            EXPECT_NE(gate->GetComponentInChildren<engine::MeshRenderer>(), nullptr) << "a gate with nothing to see";
        }
        std::sort(zs.begin(), zs.end());
        ASSERT_EQ(zs.size(), gates.size()) << "mission " << c.mission;
        for (size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], gates[i], 0.01f) << "mission " << c.mission;
        ASSERT_EQ(zs.size(), gm->checkPointZList.size());
        const auto finish = Named("FinishLine");
        if (!career) {
            EXPECT_TRUE(finish.empty());
        } else {
            ASSERT_EQ(finish.size(), 1u) << "mission " << c.mission;
            EXPECT_NEAR(finish[0]->transform().position().z, record.totalDistanceInMeters, 0.01f);
        }
    }
}

// Night rides are ridden in the night weather's fog, and the traffic's
// materials take the night tint rather than blowing out in the headlight.
TEST_F(RideFixture, TrafficTakesTheTimeOfDayTintAndTheRideHasFog) {
    struct Case {
        game::TimeOfDay time;
        float tint;
    };
    for (Case c :
         {Case{game::TimeOfDay::Night, 0.35f}, Case{game::TimeOfDay::Evening, 0.55f}, Case{game::TimeOfDay::Noon, 0.85f}}) {
        engine::RenderSettings::Reset();
        BuildRide(GameMode::Endless, [&] { game::GameStateManager::timeOfDay = c.time; });
        world.Step(); // the traffic pool is made when the traffic starts
        auto* weather = game::WeatherManager::Current();
        ASSERT_NE(weather, nullptr);
        EXPECT_TRUE(engine::RenderSettings::fog);
        EXPECT_EQ(engine::RenderSettings::fogColor, weather->GetActiveWeather().fogColor);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, weather->GetActiveWeather().fogEndDistance);
        // Every vehicle body and wheel is drawn with a material the weather tints.
        int checked = 0;
        for (auto* vehicle : engine::FindObjectsOfType<game::TrafficMover>(true)) {
            for (const char* part : {"body", "axle_0"}) {
                engine::Transform* t = FindDeep(vehicle->transform(), part);
                ASSERT_NE(t, nullptr) << part;
                engine::Material* m = t->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
                const auto& tinted = weather->affectedMaterialsCars;
                EXPECT_TRUE(std::any_of(tinted.begin(), tinted.end(), [m](const auto& p) { return p.get() == m; }))
                    << part << " of " << vehicle->gameObject().name() << " is not in the weather's car list";
                EXPECT_EQ(m->color(), engine::Color(c.tint, c.tint, c.tint, 1.f));
                ++checked;
            }
        }
        EXPECT_GT(checked, 10) << "the pool should be built with the scene";
    }
    game::GameStateManager::timeOfDay = game::TimeOfDay::Noon;
}

} // namespace

namespace {

engine::GameObject* One(const std::string& name) {
    for (const auto& go : engine::AllGameObjects())
        if (go->name() == name && !go->destroyPending()) return go.get();
    return nullptr;
}

// Choosing the handlebar in the settings puts the handlebar widget in the HUD
// instead of the steering buttons, and dragging it steers the bike.
TEST_F(RideFixture, TheHandlebarControlShowsItsWidgetAndSteers) {
    engine::Screen::SetSize(1280, 720);
    BuildRide(GameMode::Endless, [] { game::UserSetting::SetControlType(game::UserSetting::EControlType::HandleBar); });
    world.StepSeconds(3.5f);
    engine::GameObject* widget = One("HandlebarControl");
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->activeInHierarchy());
    EXPECT_FALSE(One("SteerLeft")->activeSelf());
    EXPECT_EQ(game::ControllerStates::steeringType, game::SteeringType::Handlebar);

    auto* bar = One("Handlebar")->GetComponent<game::UIHandlebar>();
    ASSERT_NE(bar, nullptr);
    const engine::ui::Rect area = bar->GetComponent<engine::ui::RectTransform>()->screenRect();
    // A touch a sixth of the bar's width right of its middle: two thirds of full lock.
    const engine::Vector2 touch{area.center().x + area.width / 6.f, area.center().y};
    bar->OnPointerDown({touch.x / 1280.f, touch.y / 720.f});
    const float x0 = motor->GetPosX();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(gm->inputController->isHandlebarPressed);
    EXPECT_NEAR(gm->inputController->handlebarTilt, 0.67f, 0.1f);
    EXPECT_GT(gm->inputController->tilt, 0.5f);
    EXPECT_GT(motor->GetPosX(), x0 + 0.1f) << "the bike should move right";
    bar->OnPointerUp({touch.x / 1280.f, touch.y / 720.f});
    world.StepSeconds(0.5f);
    EXPECT_NEAR(gm->inputController->tilt, 0.f, 0.05f);

    // Back to buttons from the settings: the buttons return, the handlebar goes.
    game::UserSetting::SetControlType(game::UserSetting::EControlType::Buttons);
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_TRUE(One("SteerLeft")->activeSelf());
    game::ControllerStates::SetSteeringType(game::SteeringType::Buttons);
}

// The hands wear the glove the player uses on this bike.
TEST_F(RideFixture, HandsWearTheGloveInUseForTheBike) {
    for (const char* glove : {"Glove 1", "Glove 2", "Glove 4"}) {
        BuildRide(GameMode::Endless, [glove] {
            game::UserMotorData::ChangeUseItem(game::UserMotorData::GetUseMotorId(), glove, game::ItemType::Glove);
        });
        world.Step();
        const auto picture = engine::Textures::Load(std::string("Textures/Glove/") + glove);
        ASSERT_NE(picture, nullptr) << glove;
        for (engine::GameObject* hand : {motor->leftHandMesh, motor->rightHandMesh}) {
            ASSERT_NE(hand, nullptr);
            for (engine::MeshRenderer* r : hand->GetComponentsInChildren<engine::MeshRenderer>(true))
                EXPECT_EQ(r->sharedMaterial()->mainTexture(), picture) << glove << " on " << hand->name();
        }
    }
}

// The cockpit's instruments read the bike: needles on the speed and the revs,
// the gear readout on the gear.
TEST_F(RideFixture, InstrumentsShowSpeedRevsAndGear) {
    BuildRide(GameMode::Endless);
    world.StepSeconds(3.5f);
    const game::MotorIndicators& ind = motor->indicators;
    ASSERT_NE(ind.analogSpeedIndicator, nullptr);
    ASSERT_NE(ind.analogRpmIndicator, nullptr);
    auto* cockpit = engine::FindObjectOfType<game::BikeCockpit>();
    ASSERT_NE(cockpit, nullptr);
    motor->SetEnabled(false); // the test sets the readings; the bike's own update would move them
    struct Case {
        float kmh, rpm;
        int gear;
    };
    for (Case c : {Case{60.f, 7000.f, 3}, Case{120.f, 9500.f, 4}, Case{25.f, 3000.f, 2}}) {
        SetKmh(c.kmh);
        motor->curRpm = c.rpm;
        motor->curGear = c.gear;
        motor->PhysicsStep(0.02f);
        world.Step();
        const float speedAngle = engine::Mathf::DeltaAngle(0.f, ind.analogSpeedIndicator->localEulerAngles().z);
        EXPECT_NEAR(speedAngle, game::CockpitTextures::NeedleAngle(c.kmh, ind.maxAnalogSpeedIndicatorValue), 0.5f);
        const float rpmAngle = engine::Mathf::DeltaAngle(0.f, ind.analogRpmIndicator->localEulerAngles().z);
        EXPECT_NEAR(rpmAngle, game::CockpitTextures::NeedleAngle(c.rpm, ind.maxAnalogRpmIndicatorValue), 0.5f);
        EXPECT_EQ(cockpit->shownGear(), c.gear - 1);
        EXPECT_EQ(cockpit->gearDisplay->sharedMaterial()->mainTexture(), cockpit->dayDigits[static_cast<size_t>(c.gear - 1)]);
    }
    motor->SetEnabled(true);
}

} // namespace
