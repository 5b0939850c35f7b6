#pragma once
#include <string>
#include <vector>

#include "catalogue/MotorEngine.h"
#include "common/ManagerUI.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace game {

class ButtonBuyMethod;
class CameraManager;
class DragScreen;
class ItemOption;
class ListItemOptionManager;
class MainGarageManager;
class MotorCustomizePopup;
class MotorStats;
class MotorUpgradeElement;
class MotorUpgradeInfoDisplay;
class SnapScroll;
class UpgradePopupManager;
struct BuyProperties;

// The bike screen: every bike of the catalogue in a snapping strip, the one
// tapped on the turntable with its card and stats. An owned bike becomes the
// bike in use and can be upgraded and customised; a locked one is bought for
// cash, diamonds or adverts. Every purchase is paid once per press, only when
// it can be paid, and is on disk before the screen shows it.
class GarageManager : public ManagerUI {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* garageInterfaceAnimation = nullptr; // card, stats, strip
    Tern::TweenAnimation::TweenAnimationBase* gameInterfaceAnimation = nullptr;   // next and buy
    DragScreen* dragScreen = nullptr;
    MainGarageManager* mainGarageManager = nullptr;
    MotorUpgradeInfoDisplay* motorInfoDisplay = nullptr;
    UpgradePopupManager* upgradePopupManager = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* upgradeBackdropAnimation = nullptr;
    MotorCustomizePopup* motorCustomizePopup = nullptr;
    ListItemOptionManager* listItemOptionManager = nullptr;
    SnapScroll* snapScroll = nullptr;
    CameraManager* cameraManager = nullptr;
    ButtonBuyMethod* buttonBuyMethod = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::ui::Button* garageButton = nullptr;
    engine::GameObject* garageButtonGlow = nullptr;
    engine::GameObject* backToGarageButton = nullptr; // shown while the camera orbits freely
    float delayShowUpgrade = 0.2f;                    // real seconds
    float delayShowCustomize = 0.45f;                 // real seconds
    std::vector<MotorUpgradeElement*> upgradeElements;
    MotorEngine::MotorEngineType selectEngine = MotorEngine::MotorEngineType::TOP_SPEED;
    ItemOption* selectItemOption = nullptr;

    void Initialized();
    void InitializedShow() override;
    void Show() override;
    void Hide() override;
    void OnPopupHide(ManagerPopup* popup) override;

    void ChangeMotorSelection(ItemOption& itemOption);
    void CallBack_NextMotor();
    void CallBack_PreviousMotor();
    void CallBack_BuyMotor();
    void BuyByCash(const BuyProperties& buyProperties);
    void BuyByDiamond(const BuyProperties& buyProperties);
    void BuyByAd(const BuyProperties& buyProperties);
    void UnlockMotor(const std::string& motorId);
    void CallBack_ShowCustomize();
    void CallBack_ClickUpgrade(MotorEngine::MotorEngineType engineType);
    void ShowUpgradeEngine(MotorEngine::MotorEngineType motorEngineType);
    void Upgrade();
    void CallBack_BackToGarage();
    void OnDrag();

    // The bike on the turntable (the one last selected in the strip).
    MotorStats* VisibleMotor() const;

private:
    void SelectNeighbour(int step);
    void SelectBikeInUse();
    void ShowInterfaces(bool show);
    void ShowBuyOrNext(const MotorStats& bike);
    void BuyWithCurrency(const BuyProperties& buyProperties, bool cash);
    static void LogBuyEvent(const MotorStats& bike);
    void StopListeningToDrags();

    engine::ui::ListenerId dragListener_ = 0;
    bool initialized_ = false;
};

} // namespace game
