#pragma once
#include "common/ManagerUI.h"

namespace engine::ui {
class Text;
}

namespace game {

// The settings screen of the garage, reached from the top bar's settings
// button. It shows the player's settings; changing them (control scheme,
// graphics, volumes) joins the screen with its own work.
class GameSettingManager : public ManagerUI {
public:
    Tern::TweenAnimation::TweenAnimationBase* animation = nullptr;
    engine::ui::Text* summaryTxt = nullptr;

    void Initialized();
    void InitializedShow() override;
    void Show() override { PlayShow(*this, animation); }
    void Hide() override { PlayHide(*this, animation); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}
};

} // namespace game
