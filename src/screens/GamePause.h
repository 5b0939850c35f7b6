#pragma once
#include "engine/Component.h"

namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class GamePlayManager;
class GameSettingManager;
class TimeCountDown;

// The pause panel: resume (after a real-time countdown), restart, home and
// the settings screen. Its delays run on real time, since the game is paused
// while it is up.
class GamePause : public engine::Component {
public:
    static constexpr const char* kHomeScene = "MainGarage";
    static constexpr float kSceneLoadDelay = 1.f;
    static constexpr float kOpenSettingDelay = 0.52f;
    static constexpr float kBackToPauseDelay = 0.45f;
    static constexpr int kResumeCountdown = 3;

    GameSettingManager* gameSettingManager = nullptr;
    GamePlayManager* gamePlayManager = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    TimeCountDown* timeCountDown = nullptr;
    bool isShowPopup = false;

    // Bound to the pause button (and the Escape key).
    void Show();
    void CallBack_Continue();
    void CallBack_Home();
    void CallBack_Reset();
    void CallBack_Setting();
    void BackToPause();

protected:
    void Update() override;

private:
    void RequestInterstitial(const char* placement);
    void TrackFirstPlayStep(const char* eventName, bool markStep);
    void ShowPanel();
    void HidePanel();
};

} // namespace game
