#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace game {

// The start-up scene's component: it readies the settings, marks the first
// steps of the player's funnel and, 5 s of game time after start, loads the
// garage. It survives every later scene, so the splash step can still be
// reported when the analytics service becomes ready late.
class MainManager : public engine::Component {
public:
    static constexpr const char* kGarageScene = "MainGarage";
    static constexpr float kGarageDelay = 5.f;
    static constexpr int kFrameRate = 60;

    float lastRealTime = 0.f; // seconds since the app started, at creation

    // The surviving instance, or null before the start-up scene.
    static MainManager* Instance() { return instance_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Co IESplash();
    void LoadGarage();
    static void TrackOnce(const char* step);

    static inline engine::Ref<MainManager> instance_;
};

} // namespace game
