#pragma once
#include <vector>

#include "catalogue/MotorEngine.h"
#include "common/ManagerPopup.h"
#include "engine/tween/Sequence.h"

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

class MotorStats;
class MotorUpgradeInfoDisplay;

// The upgrade popup over the bike screen: the stat chosen, its stage, the
// price of its next level and the upgrade button; MAX once the stat is full.
class UpgradePopupManager : public ManagerPopup {
public:
    struct ContentRow {
        MotorEngine::MotorEngineType Type = MotorEngine::MotorEngineType::TOP_SPEED;
        engine::GameObject* icon = nullptr; // with an image, and a "Shine" child image
    };

    Tern::TweenAnimation::TweenAnimationBase* backgroundAnimation = nullptr;
    Tern::TweenAnimation::TweenAnimationBase* popupAnimation = nullptr;
    engine::ui::Text* currentStageTxt = nullptr;
    engine::ui::Text* maxStageTxt = nullptr; // "/ 05": the stage the stat ends at
    engine::ui::Text* statNameTxt = nullptr;
    engine::ui::Text* costTxt = nullptr;
    MotorUpgradeInfoDisplay* infoDisplay = nullptr;
    std::vector<ContentRow> contentRows;
    engine::GameObject* maxObj = nullptr;
    engine::GameObject* upgradeButtonObj = nullptr; // hidden once the stat is at its maximum

    void Show() override;
    void Hide() override;
    void ShowByEngineType(const MotorStats* motorStats, MotorEngine::MotorEngineType motorEngineType);
    void ReloadContent();
    void ToggleIcon(MotorEngine::MotorEngineType motorEngineType);
    void PlayAnimationUpgrade();
    bool IsShowPanel() const { return isShowPanel_; }

    MotorEngine::MotorEngineType motorEngine() const { return motorEngineType_; }

protected:
    void OnDestroy() override;

private:
    bool isShowPanel_ = false;
    const MotorStats* motorStats_ = nullptr;
    MotorEngine::MotorEngineType motorEngineType_ = MotorEngine::MotorEngineType::TOP_SPEED;
    engine::GameObject* selectedIcon_ = nullptr;
    engine::tween::Sequence running_;
};

} // namespace game
