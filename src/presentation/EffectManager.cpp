/*
 * Finds the motor at Start, hangs the scrape sparks on it, and creates the rain or snow volume the
 * game state asks for. Each fixed step then moves the speed lines and the weather volume to the
 * motor's position and derives emission from its speed, while the scrape flags start, stop and
 * mirror the sparks. The motor lookup has to come first, since both set-up helpers read
 * motorTrans. Effects that could not be found stay null, and the update helpers pass over them.
 */
#include "presentation/EffectManager.h"

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "motor/MotorMover.h"
#include "persistence/UserSetting.h"
#include "presentation/AudioManager.h"

namespace game {

namespace {
// Gives null both when there is no child and when the first child has no particle system, so
// callers need one check only.
engine::ParticleSystem* FirstChildParticles(engine::GameObject& obj) {
    if (obj.transform().childCount() == 0) return nullptr;
    return obj.transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>();
}
} // namespace

// Falls by 10 for each km/h: 1500 at rest, 1000 at 50 km/h, and 0 from 150 km/h upward.
float EffectManager::SplashRate(float kmh) { return engine::Mathf::Clamp(1500.f - 10.f * kmh, 0.f, 1500.f); }
// The upper bound holds up to 20 km/h; then 30 km/h gives 0.2, and from 40 km/h the value stays at
// 0.1.
float EffectManager::SplashLifetime(float kmh) { return engine::Mathf::Clamp(0.5f - 0.01f * kmh, 0.1f, 0.3f); }

void EffectManager::Start() {
    if (engine::GameObject* motor = engine::GameObject::FindWithTag("Motor")) {
        motorMover = motor->GetComponent<MotorMover>();
        motorTrans = &motor->transform();
    }
    SetUpScrapeSparks();
    if (speedEffect) {
        speedEffectTrans = &speedEffect->transform();
        speedEffectParticles = speedEffect->GetComponent<engine::ParticleSystem>();
    }
    SetUpWeatherVolumes();
}

void EffectManager::SetUpScrapeSparks() {
    if (!scrapeEffect) return;
    scrapeEffectTrans = &scrapeEffect->transform();
    scrapeEffectParticles = scrapeEffect->GetComponent<engine::ParticleSystem>();
    if (scrapeEffectParticles) scrapeEffectParticles->Stop();
    if (motorTrans) scrapeParentTrans = motorTrans->Find("ScrapePos");
    if (!scrapeParentTrans && motorTrans) {
        // Templates may nest it deeper than one level.
        std::vector<engine::Transform*> stack{motorTrans};
        while (!stack.empty() && !scrapeParentTrans) {
            engine::Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject().name() == "ScrapePos") scrapeParentTrans = t;
            for (engine::Transform* c : t->children()) stack.push_back(c);
        }
    }
    // The sparks become a child of the anchor with a cleared local offset, so moving the anchor
    // later is enough to move them.
    if (scrapeParentTrans) {
        scrapeEffectTrans->SetParent(scrapeParentTrans, false);
        scrapeEffectTrans->SetLocalPosition(engine::Vector3(0.f));
        scrapeEffectTrans->SetLocalRotation(engine::Quat::Euler(0.f, 160.f, 180.f));
        scrapeEffectTrans->SetLocalScale(engine::Vector3(1.f));
    }
    // Must agree with the 160 degree yaw set above, because UpdateScrapeSparks turns the sparks
    // only when the side differs from this flag.
    isParentOnRight = true;
}

void EffectManager::SetUpWeatherVolumes() {
    if (!motorTrans) return;
    const engine::Vector3 bike = motorTrans->position();
    // Rain wins if both flags are set, here and in UpdateWeatherVolumes. Volumes are created only
    // in this set-up, so a flag that changes later creates none.
    if (GameStateManager::isRaining) {
        if (engine::GameObject* rain =
                engine::Templates::Instantiate(rainPrefab, bike + rainShiftVec, engine::Quat::Identity())) {
            rainTrans = &rain->transform();
            rainParticles = rain->GetComponent<engine::ParticleSystem>();
            rainSplashParticles = FirstChildParticles(*rain);
        }
        if (engine::GameObject* lens = engine::Templates::Instantiate(cameraRainLensPrefab)) {
            lens->transform().SetLocalPosition({3330.f, 3330.f, 0.22f});
            cameraRainLensParticles = FirstChildParticles(*lens);
        }
        if (AudioManager* audio = AudioManager::Current()) audio->PlayRain();
    } else if (GameStateManager::isSnowing) {
        if (engine::GameObject* snow =
                engine::Templates::Instantiate(snowPrefab, bike + snowShiftVec, engine::Quat::Identity())) {
            snowTrans = &snow->transform();
            snowParticles = snow->GetComponent<engine::ParticleSystem>();
        }
    }
}

void EffectManager::FixedUpdate() {
    // The helpers below use both pointers without checking them again.
    if (!motorMover || !motorTrans) return;
    UpdateSpeedLines();
    UpdateScrapeSparks();
    UpdateWeatherVolumes();
}

// At Low the lines are not drawn, but they run as at every other level: their
// particles draw from the ride's random source, and a graphics level must not
// change the traffic a seed gives.
void EffectManager::UpdateSpeedLines() {
    if (GameStateManager::isRaining) return;
    if (!speedEffectTrans) return;
    if (speedEffectParticles) speedEffectParticles->drawn = UserSetting::GetGraphic() != UserSetting::EGrapgicType::Low;
    speedEffectTrans->SetPosition(motorTrans->position() + 50.f * forwardVec + 2.f * upVec);
    // The rate is a whole number: 57 km/h gives 11.4, floored to 11, and below 5 km/h nothing is
    // emitted. Leaving the Running state sets it to 0.
    if (speedEffectParticles)
        speedEffectParticles->emission.rateOverTime =
            GameStateManager::gameState == GameState::Running ? std::floor(0.2f * motorMover->GetSpeedKmh()) : 0.f;
}

void EffectManager::UpdateScrapeSparks() {
    if (!scrapeEffectParticles) return;
    const bool left = motorMover->isScrapingLeft, right = motorMover->isScrapingRight;
    if (!left && !right) {
        if (scrapeEffectParticles->isPlaying()) scrapeEffectParticles->Stop();
        return;
    }
    // Starting only when stopped keeps a long scrape from calling Play at every step.
    if (!scrapeEffectParticles->isPlaying()) scrapeEffectParticles->Play();
    if (!scrapeParentTrans) return;
    engine::Vector3 p = scrapeParentTrans->localPosition();
    // Left takes precedence when both sides scrape. The absolute value fixes the sign of x
    // whatever side the anchor was on, so x = 0.4 becomes -0.4 here and 0.4 again for the right.
    if (left && isParentOnRight) {
        scrapeParentTrans->SetLocalPosition({-std::fabs(p.x), p.y, p.z});
        scrapeEffectTrans->SetLocalRotation(engine::Quat::Euler(0.f, -160.f, 180.f));
        isParentOnRight = false;
    } else if (right && !left && !isParentOnRight) {
        scrapeParentTrans->SetLocalPosition({std::fabs(p.x), p.y, p.z});
        scrapeEffectTrans->SetLocalRotation(engine::Quat::Euler(0.f, 160.f, 180.f));
        isParentOnRight = true;
    }
}

void EffectManager::UpdateWeatherVolumes() {
    const engine::Vector3 bike = motorTrans->position();
    if (GameStateManager::isRaining) {
        const float v = motorMover->GetSpeedKmh();
        if (rainTrans) rainTrans->SetPosition(bike + rainShiftVec);
        // The speed grows more negative as the bike goes faster: 0 at rest, -6.6 at 100 km/h.
        if (rainParticles) rainParticles->main.startSpeed = -0.066f * v;
        if (rainSplashParticles) {
            rainSplashParticles->emission.rateOverTime = SplashRate(v);
            rainSplashParticles->main.startLifetime = SplashLifetime(v);
        }
    } else if (GameStateManager::isSnowing) {
        if (snowTrans) snowTrans->SetPosition(bike + snowShiftVec);
    }
}

} // namespace game
