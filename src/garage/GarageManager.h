#pragma once
#include <string>
#include <vector>

#include "common/ManagerUI.h"
#include "catalogue/MotorEngine.h"

namespace engine {
class Transform;
}

namespace game {

class CameraManager;
class MainGarageManager;
class MotorInfoDisplay;
class SnapScroll;

// The bike screen: browse the bikes of the catalogue on the turntable, one card
// per bike in a snapping list. Leaving the screen shows the bike in use again.
// (Buying, unlocking, upgrading and customising join this screen with their own work.)
class GarageManager : public ManagerUI {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    MainGarageManager* mainGarageManager = nullptr;
    CameraManager* cameraManager = nullptr;
    MotorInfoDisplay* motorInfoDisplay = nullptr;
    SnapScroll* snapScroll = nullptr;
    engine::Transform* cardParent = nullptr;
    std::string cardTemplate;   // one card per bike: children "Name" and "Rank" (texts), "Selected"
    MotorEngine::MotorEngineType selectEngine = MotorEngine::MotorEngineType::TOP_SPEED;

    void Initialized();
    void InitializedShow() override;
    void Show() override;
    void Hide() override;
    void OnPopupHide(ManagerPopup* popup) override;

    void CallBack_NextMotor();
    void CallBack_PreviousMotor();
    void CallBack_SelectMotor(int index);
    // The stat chosen for upgrading; the upgrade popup opens on it once it exists.
    void CallBack_ClickUpgrade(MotorEngine::MotorEngineType engineType);

    int selection() const { return selection_; }

private:
    void BuildCards();
    void Select(int index, bool move);
    int IndexOfBikeInUse() const;

    std::vector<engine::GameObject*> cards_;
    int selection_ = 0;
};

} // namespace game
