#include "persistence/FirstTimeManager.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "persistence/UserTracking.h"

namespace game {

namespace {
constexpr const char* kFirstTimeOpenKey = "FirstTimeOpen";
} // namespace

void FirstTimeManager::Awake() {
    if (instance_.get() && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<FirstTimeManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    IsFirstTime = !engine::PlayerPrefs::HasKey(kFirstTimeOpenKey);
    if (IsFirstTime) {
        engine::PlayerPrefs::SetInt(kFirstTimeOpenKey, 1);
        engine::PlayerPrefs::Save();
    }
}

void FirstTimeManager::OnApplicationQuit() {
    if (UserTracking::IsTracking(UserTracking::kEndGameStep)) return;
    UserTracking::Tracking(UserTracking::kEndGameStep);
    // The records are written back only on pause, which came before this quit;
    // put the tracking record in the store now so the save at exit keeps the step.
    UserTracking::Save();
}

} // namespace game
