#pragma once
#include "common/RideLinks.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::ui {
class Button;
}
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class GamePause;
class GamePlayManager;
class CustomText;
class InputController;
class MissionManager;
class MotoControlButton;
class TimeCountDown;

// Builds the ride's screens with the UI toolkit: the HUD canvas (score, time,
// distance, speed, the three indicators, floating texts, pause button), the
// on-screen riding controls laid out for thumbs and the mouse, the countdown,
// the career mission's banner and goal panels, and the pause panel, and wires
// them to GamePlayManager, TimeCountDown, MotoControlButton, MissionManager
// and GamePause. Authored at 1920 x 1080 and scaled.
class HudBuilder {
public:
    static constexpr const char* kScoreAddTemplate = "Prefabs/InGame/ScoreAddText";
    static constexpr const char* kTimeAddTemplate = "Prefabs/InGame/TimeAddText";
    static constexpr const char* kCheckPointMarkerTemplate = "Prefabs/InGame/CheckPointMarker";

    HudBuilder(InputController* inputController, const RideLinks& links) : inputController_(inputController), links_(links) {}

    void Build();

    // The floating-text and checkpoint-marker templates (once per process).
    static void RegisterTemplates();

    GamePlayManager* gamePlayManager = nullptr;
    TimeCountDown* timeCountDown = nullptr;
    GamePause* gamePause = nullptr;
    MotoControlButton* motoControlButton = nullptr;
    MissionManager* missionManager = nullptr;

private:
    void BuildEventSystem();
    void BuildCanvas();
    void BuildPlayGroup(engine::Transform& canvas);
    void BuildScoreBox(engine::Transform& group);
    void BuildTimerBox(engine::Transform& group);
    void BuildDistanceBox(engine::Transform& group);
    void BuildSpeedometer(engine::Transform& group);
    void BuildIndicators(engine::Transform& group);
    void BuildPauseButton(engine::Transform& group);
    void BuildMissionPanel(engine::Transform& canvas, engine::Transform& group);
    void BuildMissionBanner(engine::Transform& group);
    void BuildMissionProgress(engine::Transform& group);
    CustomText& BuildMissionCounter(engine::Transform& group, const char* name, const char* caption,
                                    Tern::TweenAnimation::TweenAnimationBase*& animation);
    void BuildControls(engine::Transform& canvas);
    engine::GameObject& BuildHandlebar(engine::Transform& controls);
    void BuildCountDown(engine::Transform& canvas);
    void BuildPausePanel();

    InputController* inputController_;
    engine::ui::Button* pauseButton_ = nullptr;
    RideLinks links_;
};

} // namespace game
