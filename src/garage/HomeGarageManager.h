#pragma once
#include "common/ManagerUI.h"

namespace game {

class CameraManager;
class MainGarageManager;
class MotorInfoDisplay;

// The garage's home screen: the bike on show, and the ways out (play, career,
// garage, daily rewards, shop) bound to the root's navigation.
class HomeGarageManager : public ManagerUI {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    MainGarageManager* mainGarageManager = nullptr;
    CameraManager* cameraManager = nullptr;
    MotorInfoDisplay* motorInfoDisplay = nullptr;

    void Initialized();
    void InitializedShow() override;
    void Show() override;
    void Hide() override;
    void OnPopupHide(ManagerPopup* popup) override;

private:
    void ShowVisibleBike();
};

} // namespace game
