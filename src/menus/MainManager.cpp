#include "menus/MainManager.h"

#include "common/ServiceFronts.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "persistence/Globals.h"
#include "persistence/SaveManager.h"
#include "persistence/UserTracking.h"

namespace game {

void MainManager::Awake() {
    if (MainManager* existing = instance_.get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<MainManager>(this);
    Globals::InitializeSettings();
    SaveManager::LoadLanguage();
    engine::DontDestroyOnLoad(gameObject());
    lastRealTime = engine::Time::realtimeSinceStartup();
    engine::Application::SetTargetFrameRate(kFrameRate);
    // Logged now even though the analytics service is not ready yet: the front
    // keeps it until the service attaches, so the step is reported once.
    TrackOnce("gamestep_firstopen");
}

void MainManager::Start() {
    StartCoroutine(IESplash());
    engine::DelayedCall(kGarageDelay, [self = engine::Ref<MainManager>(this)] {
        if (MainManager* manager = self.get()) manager->LoadGarage();
    });
}

engine::Co MainManager::IESplash() {
    co_await engine::WaitUntil{[] { return ServiceFronts::Analytics().IsReady(); }};
    TrackOnce("gamestep_0_splash");
}

// The garage replaces the start-up scene directly, with no covering animation.
void MainManager::LoadGarage() {
    TrackOnce("gamestep_1_loading_end");
    engine::SceneManager::LoadSceneAsync(kGarageScene);
}

void MainManager::TrackOnce(const char* step) {
    if (UserTracking::IsTracking(step)) return;
    ServiceFronts::Analytics().LogEvent(step);
    UserTracking::Tracking(step);
}

} // namespace game
