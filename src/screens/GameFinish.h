#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/RideLinks.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace Tern::TweenAnimation {
class TweenAnimationBase;
}

namespace game {

class BarFillAnimation;
class CustomText;
class GameManager;
class MissionManager;
class MissionStats;
class RaceResultElement;

// The results screen at the end of a ride: the score, the experience with an
// animated level bar, the cash earned by action, the level-up award and the
// mission's star bonus, and the buttons that pay the cash and leave (next
// ride, retry, home, or the cash tripled for a rewarded advert).
//
// Everything the screen grants on opening (experience, level award, mission
// completion, best scores) and everything a leaving button pays is written to
// disk at once: a ride's earnings survive the app being killed on this screen.
class GameFinish : public engine::Component, public IResultsScreen {
public:
    using Animation = Tern::TweenAnimation::TweenAnimationBase;

    static constexpr float kBarDelay = 1.35f; // real seconds before the level bar moves
    static constexpr float kBarDuration = 1.f;
    static constexpr float kLevelUpDuration = 0.5f;
    static constexpr float kSceneLoadDelay = 1.f;
    static constexpr const char* kHomeScene = "MainGarage";
    // The default earning rates: cash per km, per second at high speed, per
    // second in the opposing lane and per close overtake.
    static constexpr float kCashPerKm = 37.5f;
    static constexpr float kCashPerHighSpeedSecond = 3.15f;
    static constexpr float kCashPerOppositeSecond = 4.25f;
    static constexpr float kCashPerCloseOvertake = 5.f;

    // --- scene references ---
    GameManager* gameManager = nullptr;
    MissionManager* missionManager = nullptr;
    Animation* animation = nullptr;
    engine::GameObject* nativeUIManager = nullptr; // the native advert slot
    ISceneLoader* sceneLoader = nullptr;

    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* scoreTxt = nullptr;
    CustomText* currentLevelTxt = nullptr;
    engine::ui::Text* expAddTxt = nullptr;
    CustomText* totalReward = nullptr;
    std::vector<engine::ui::Text*> x3Rewards;
    engine::ui::Text* goldReward = nullptr;
    engine::ui::Text* gemsReward = nullptr;
    engine::ui::Text* gemsRewardBonus = nullptr;
    BarFillAnimation* fillExp = nullptr;

    RaceResultElement* totalDistance = nullptr;
    RaceResultElement* highSpeed = nullptr;
    RaceResultElement* oppositeDirection = nullptr;
    RaceResultElement* closeOverTakes = nullptr;
    RaceResultElement* mission = nullptr;

    engine::GameObject* nextBtn = nullptr;
    engine::GameObject* nextForGoldBtn = nullptr;
    engine::ui::Button* btnNext = nullptr;
    engine::ui::Button* btnBackHome = nullptr;
    engine::ui::Button* btnRetry = nullptr;

    Animation* popupLevelUpAnimation = nullptr;
    Animation* popupLevelBonusAnimation = nullptr;

    // --- state ---
    bool isFinish = false;
    bool isLevelUp = false;
    float totalCashReward = 0.f;
    std::string selectedScene;

    // What the screen has granted and paid so far (the simulator reports it).
    int expReward = 0;
    int cashPaid = 0;     // the ride's cash and the level award
    int diamondsPaid = 0; // the level award and the star bonus

    // Called once by the run controller when the ride ends.
    void Show(bool finished) override { ShowFinish(finished); }
    void ShowFinish(bool finished);

    void CallBack_X3Reward();
    void CallBack_Next();
    void CallBack_Retry();
    void CallBack_BackToHome();
    void OkLevelUpBtn();
    void OkLevelBonusBtn();

    bool isShown() const { return shown_; }
    // The level bar has filled: the leaving buttons work.
    bool AreButtonsInteractive() const { return buttonsReady_; }
    // A leaving button has acted: the cash is paid and the next scene is on its way.
    bool hasLeft() const { return left_; }
    bool isBonusPopupUp() const { return bonusPopupUp_; }
    bool isLevelUpPopupUp() const { return levelUpPopupUp_ || levelUpPopupDue_; }

    // The cash a ride earned by its totals at the default (or remote) rates;
    // the mission's cash only when won.
    struct CashBreakdown {
        float km = 0.f, highSpeedSeconds = 0.f, oppositeSeconds = 0.f;
        int closeOvertakes = 0;
        float distanceCash = 0.f, highSpeedCash = 0.f, oppositeCash = 0.f, overtakeCash = 0.f;
        int missionCash = 0;
        float Total() const;
    };
    static CashBreakdown Breakdown(const GameManager& run, const MissionStats* mission, bool won);

private:
    const MissionStats* RideMission() const;
    int RideMissionId() const;
    void SetupHeader();
    void SetupResult();
    void ShowScreen();
    void GrantExperience();
    void OfferBestScores();
    void EnterResultsScene();
    engine::Co IEFillExperience(float target);
    void OnBarFilled();
    void ShowLevelUp();
    void CheckLevelBonus();
    void ShowLevelUpPopup();

    bool CanLeave() const;
    void Leave(const char* placement, int multiplier, bool nextMission, std::string scene);
    void PayAndChoose(int multiplier, bool nextMission, std::string scene);
    void CheckLevelUpAndLoadScene();
    void TrackFirstPlay(const char* eventName, const char* step);
    void RequestInterstitial(const char* placement, std::function<void()> onDone = {});
    void SetButtonsInteractive(bool interactive);
    static void SavePlayerData();

    bool shown_ = false;
    bool buttonsReady_ = false;
    bool left_ = false;
    bool bonusPopupUp_ = false;
    bool levelUpPopupUp_ = false;
    bool levelUpPopupDue_ = false; // shown once the bonus popup is closed
    int levelAwardCash_ = 0;
    int levelAwardDiamonds_ = 0;
};

} // namespace game
