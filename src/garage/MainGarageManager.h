#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "garage/UIManagerHandle.h"
#include "rewards/IRewardGarage.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Text;
}

namespace game {

class CameraManager;
class ChallegeManager;
class ChooseGameModeManager;
class DailyLoginManager;
class GameSettingManager;
class GarageManager;
class HomeGarageManager;
class ManagerPopup;
class ManagerUI;
class MenuMotorPainter;
class MotorStats;
class ShopManager;
class TopBar;

// The root of the garage scene: the bikes on the turntable, the top bar and the
// screens, exactly one of which is shown at a time, with the navigation between
// them. Every switch hides the old screen at once, swaps the top bar behind a
// short hide and show, then shows the new screen. The daily rewards reach it
// as the garage that shows a bike they gave.
class MainGarageManager : public engine::Component, public IRewardGarage {
public:
    // --- set up in the scene ---
    CameraManager* cameraManager = nullptr;
    HomeGarageManager* homeGarageManager = nullptr;
    GarageManager* garageManager = nullptr;
    ChooseGameModeManager* chooseGameModeManager = nullptr;
    DailyLoginManager* dailyLoginManager = nullptr;
    ShopManager* shopManager = nullptr;
    GameSettingManager* gameSettingManager = nullptr;
    ChallegeManager* challegeManager = nullptr;
    TopBar* topBar = nullptr;
    engine::ui::Text* levelTxt = nullptr;
    engine::GameObject* garageCamera = nullptr;
    float delayTopBar = 0.12f; // real seconds
    float backBtn = 0.3f;      // real seconds before back takes touches again
    std::vector<UIManagerHandle> uiManagerHandle;
    engine::Transform* motorParent = nullptr;

    // --- run time ---
    std::vector<MotorStats*> allMotorStats;
    std::vector<MenuMotorPainter*> menuMotorPainters;
    ManagerUI* currentShowManagerUI = nullptr;
    MotorStats* currentShowingStats = nullptr;
    MenuMotorPainter* currentShowingMotor = nullptr;

    // The garage of the loaded scene, or null.
    static MainGarageManager* Instance();

    void ShowMotor(const std::string& motorId) override;
    void ShowNewUI(ManagerUI* managerUI);
    void ShowPopup(ManagerPopup* popup);
    UIManagerHandle* GetUIManagerHandle(ManagerUI* managerUI);

    void CallBack_OpenGarage() override;
    void CallBack_OpenGarageUpgrade();
    void CallBack_DailyLogin();
    void CallBack_ChooseGameMode(bool insertGarage);
    void CallBack_CarrerMode(bool insertGarage);
    void CallBack_OpenSetting();
    // 0 the diamond panel, 1 the coin panel, 2 the free gold panel.
    void CallBack_OpenShop(int index);
    void CallBack_BackBtn();
    void CallBack_ButtonClick();
    void CallBack_ButtonBack();

    // The first-play funnel's clicks are reported until the first game ends or a first "next" is made.
    static bool FunnelOpen();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateMotorModels();
    void InitializeScreens();
    void ShowFirstScreen();
    // Steps 2 to 4 of a switch: the top bar, the garage camera, the screen.
    engine::Co IESwitchTopBar(ManagerUI* screen, UIManagerHandle row, bool showPopup);
    void TrackingNext();
    static void LogEvent(const char* name);
    static void RequestInterstitial(const char* placement);
};

} // namespace game
