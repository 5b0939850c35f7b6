#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ride/RunHud.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class GameManager;
class GameSettingManager;
class IMissionDisplay;
class InputController;
class MotoControlButton;
class FloatingTextPool;
class MotorMover;
class TextMove;
class TimeCountDown;

// The in-ride HUD: speed, score, distance and remaining time, the combo,
// high-speed and opposing-lane indicators, the floating texts of added score
// and time, the opening countdown and the show/hide of the play UI that the
// run controller and the pause panel drive. It only reads the run.
class GamePlayManager : public engine::Component, public IRunHud {
public:
    // Floating texts in view under their box at once: two lines fit above the indicators.
    static constexpr int kFloatsInView = 2;
    using Animation = Tern::TweenAnimation::TweenAnimationBase;

    // --- scene references ---
    GameManager* gameManager = nullptr;
    IMissionDisplay* missionManager = nullptr;
    InputController* inputController = nullptr;
    TimeCountDown* timeCountDown = nullptr;
    GameSettingManager* gameSettingManager = nullptr;
    MotorMover* motorMover = nullptr; // set by Initialized
    MotoControlButton* motoControlButton = nullptr;

    Animation* gamePlayAnimation = nullptr;
    Animation* motoControllerAnimation = nullptr;
    Animation* comboAnimation = nullptr;
    Animation* laneAnimation = nullptr;
    Animation* highSpeedAnimation = nullptr;

    std::vector<engine::ui::Text*> speedTxts; // one per speed digit
    engine::ui::Text* unitSpeedTxt = nullptr;
    engine::ui::Text* scoreTxt = nullptr;
    engine::ui::Text* distanceTxt = nullptr;
    engine::ui::Text* unitDistanceTxt = nullptr; // "KM" or "MI" beside the distance
    engine::ui::Text* cooldownTxt = nullptr;
    engine::ui::Text* comboValue = nullptr;
    engine::ui::Text* laneValue = nullptr;
    engine::ui::Text* highSpeedValue = nullptr;
    engine::ui::Image* comboCoolDownFill = nullptr;

    engine::GameObject* timerCountDownParent = nullptr;
    engine::GameObject* scoreParent = nullptr;
    engine::GameObject* scoreAddParent = nullptr;
    engine::GameObject* timeAddParent = nullptr;
    std::string scoreAddTemplate; // template paths of the floating texts
    std::string timeAddTemplate;

    bool isShowCombo = false;
    bool isShowLane = false;
    bool isShowHighSpeed = false;

    // What is shown: the HUD group, the riding controls, the mode's boxes.
    bool isGamePlayShown = false;
    bool isMotoControllerShown = true;
    bool isTimerBoxShown = true;
    bool isScoreBoxShown = true;

    static constexpr int kOpeningCountdown = 3;
    static constexpr float kOpposingLaneMinKmh = 30.f;

    // Called once by the run controller when the ride scene is created; the
    // riding controls get the bike too.
    void Initialized(MotorMover& motor) override;
    void ShowAddTime(const std::string& message) override;
    void ShowAddScore(const std::string& message) override;
    void HideAllGamePlayUI() override;
    void ShowAllGamePlayUI() override;
    void CallBack_ButtonClick();
    void CallBack_ButtonBack();

    // One HUD update (each physics step while the run is Running).
    void UpdateHud();
    void UpdateMotorInfo();

    // The texts as the HUD writes them (each is a pure function of its input).
    static std::string SpeedDigits(float speedKmh, bool mph);
    static std::string ScoreText(float totalScore);
    static std::string DistanceText(float distanceInMeters, bool miles);
    static std::string TimeText(float timeLeft);
    static void ScoreText(float totalScore, std::string& out);
    static void DistanceText(float distanceInMeters, bool miles, std::string& out);
    static void TimeText(float timeLeft, std::string& out);

protected:
    void FixedUpdate() override;

private:
    void ReserveCounters();
    void SetupContentByMode();
    void OnOpeningCountdownDone();
    void UpdateCombo();
    void UpdateHighSpeed(float speedKmh);
    void UpdateLane(float speedKmh);
    // Runs the show or hide animation only when the flag changes.
    static void SetIndicator(bool show, bool& flag, Animation* animation);
    static void WriteSeconds(engine::ui::Text* text, float seconds, int64_t& shownTenths);
    void FloatText(engine::GameObject* parent, const std::string& templatePath, const std::string& message);
    static void StackFloats(engine::GameObject& parent, TextMove& newest);
    FloatingTextPool& FloatingTexts();
    GameManager* Run() const;

    // What the texts show now, so a text is rewritten only when its reading changes.
    int shownSpeed_ = -1;
    int shownUnit_ = -1;
    int64_t shownScore_ = -1;
    std::string scoreBuffer_, distanceBuffer_, timeBuffer_; // reused by the counters
    int64_t shownDistance_ = -1;
    int64_t shownSeconds_ = -1;
    int shownCombo_ = -1;
    int64_t shownHighSpeedTenths_ = -1;
    int64_t shownLaneTenths_ = -1;
    engine::Ref<FloatingTextPool> floatingTexts_;
};

} // namespace game
