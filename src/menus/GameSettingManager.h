#pragma once
#include <vector>

#include "common/ManagerUI.h"
#include "persistence/UserSetting.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace game {

class ButtonAnimtion;
class ImageToggle;

// The settings screen, the same in the garage (from the top bar) and in a ride
// (from the pause panel): three tabs (controls, graphics, sound), a button per
// control scheme and per graphics level, and the music and sound sliders. Every
// choice goes straight into the player's settings record, which tells the ride's
// controls and the graphics of the scene. The owner initialises it once per scene.
class GameSettingManager : public ManagerUI {
public:
    // A tab: its button and its content.
    struct SettingOption {
        ButtonAnimtion* ActivateButton = nullptr;
        engine::GameObject* Parent = nullptr;
    };
    struct ControlButton {
        ButtonAnimtion* ActivateButton = nullptr;
        UserSetting::EControlType ControlType = UserSetting::EControlType::Buttons;
    };
    struct GraphicButton {
        ButtonAnimtion* ActivateButton = nullptr;
        UserSetting::EGrapgicType GrapgicType = UserSetting::EGrapgicType::Medium;
    };

    // The volumes an audio mixer is never given less than: 0 would be minus infinity decibels.
    static constexpr float kMinVolume = 0.01f;

    // --- set up in the scene ---
    Tern::TweenAnimation::TweenAnimationBase* SettingParent = nullptr;
    SettingOption ControlSettings, GraphicSettings, SoundSettings;
    std::vector<ControlButton> ControlButtons;
    std::vector<GraphicButton> GraphicButtons;
    engine::ui::Slider* MusicSlider = nullptr;
    engine::ui::Slider* SoundSlider = nullptr;
    // What the sliders read as (percentages, and a speaker that shows muted at 0); optional.
    engine::ui::Text* musicValueTxt = nullptr;
    engine::ui::Text* soundValueTxt = nullptr;
    ImageToggle* musicIcon = nullptr;
    ImageToggle* soundIcon = nullptr;

    // --- built at initialisation: the tabs in the order control, graphics, sound ---
    std::vector<SettingOption*> settingOptions;

    // Once per scene, by the screen's owner; a second call does nothing.
    void Initialized();
    bool IsInitialized() const { return initialized_; }

    void InitializedShow() override {}
    void Show() override { PlayShow(*this, SettingParent); }
    void Hide() override { PlayHide(*this, SettingParent); }
    void OnPopupHide(ManagerPopup* /*popup*/) override {}

    // `enableAudio` is there for the buttons that bind it; the tab's button plays its own sound.
    void CallBack_ClickOptions(SettingOption* setting, bool enableAudio);
    void CallBack_ClickChangeControl(UserSetting::EControlType controlType);
    void CallBack_ClickChangeGraphic(UserSetting::EGrapgicType grapgicType);
    // The slider's value is stored as it is; the audio is given it no lower than kMinVolume.
    void OnMusicChangeValue(float value);
    void OnSoundChangeValue(float value);

private:
    void SubscribeButtons();
    void ShowVolume(float value, engine::ui::Text* label, ImageToggle* icon);

    bool initialized_ = false;
};

} // namespace game
