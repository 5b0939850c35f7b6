#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/SingleComponent.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class MotorMover;

// The particle effects that follow the rider: rain or snow, the rain drops on the
// lens, the speed lines and the sparks of scraping along the road edge.
class EffectManager : public engine::SingleComponent<EffectManager> {
public:
    // Templates of the three weather volumes.
    std::string rainPrefab = "Prefabs/Effects/RainVolume";
    std::string cameraRainLensPrefab = "Prefabs/Effects/CameraRainLens";
    std::string snowPrefab = "Prefabs/Effects/SnowVolume";
    engine::GameObject* scrapeEffect = nullptr;
    engine::GameObject* speedEffect = nullptr;

    engine::Vector3 rainShiftVec{0.f, 6.f, 40.f};
    engine::Vector3 snowShiftVec{0.f, 8.f, 50.f};
    engine::Vector3 forwardVec{0.f, 0.f, 1.f};
    engine::Vector3 upVec{0.f, 1.f, 0.f};
    bool isParentOnRight = true;

    engine::Transform* rainTrans = nullptr;
    engine::ParticleSystem* rainParticles = nullptr;
    engine::ParticleSystem* rainSplashParticles = nullptr;
    engine::ParticleSystem* cameraRainLensParticles = nullptr;
    engine::Transform* snowTrans = nullptr;
    engine::ParticleSystem* snowParticles = nullptr;
    engine::Transform* scrapeEffectTrans = nullptr;
    engine::ParticleSystem* scrapeEffectParticles = nullptr;
    engine::Transform* scrapeParentTrans = nullptr;
    engine::Transform* speedEffectTrans = nullptr;
    engine::ParticleSystem* speedEffectParticles = nullptr;
    MotorMover* motorMover = nullptr;
    engine::Transform* motorTrans = nullptr;

    // Splash emission and lifetime at a speed (km/h) while raining.
    static float SplashRate(float kmh);
    static float SplashLifetime(float kmh);

protected:
    // Set-up runs at Start: after every object of the scene exists, so the
    // weather drawn while the scene was built is already known.
    void Start() override;
    void FixedUpdate() override;

private:
    void SetUpScrapeSparks();
    void SetUpWeatherVolumes();
    void UpdateSpeedLines();
    void UpdateScrapeSparks();
    void UpdateWeatherVolumes();
};

} // namespace game
