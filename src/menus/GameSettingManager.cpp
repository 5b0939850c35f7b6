/*
 * Ties the settings screen's buttons and sliders to the stored settings and the audio. Initialized
 * subscribes to the widgets, then sends the stored choices through the same handlers that later
 * clicks and drags use, so both paths store, apply and display a value alike. Tabs, control
 * schemes and graphics levels each act as a group with one choice on: the handler compares every
 * button's state with the choice and toggles just those that differ.
 */
#include "menus/GameSettingManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/ImageToggle.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/ButtonAnimtion.h"
#include "presentation/AudioManager.h"

namespace game {

void GameSettingManager::Initialized() {
    // Listeners added twice would answer every click twice.
    if (initialized_) return;
    initialized_ = true;

    // Filled before subscribing, which loops over this list. The entries point at this object's
    // own members, so they stay valid as long as it does.
    settingOptions = {&ControlSettings, &GraphicSettings, &SoundSettings};
    SubscribeButtons();

    // The sliders take the stored volumes before they listen, so that setting them raises nothing.
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(UserSetting::GetMusicVolume());
    if (SoundSlider) SoundSlider->SetValueWithoutNotify(UserSetting::GetSoundVolume());
    if (MusicSlider) MusicSlider->onValueChanged.AddListener([this](float v) { OnMusicChangeValue(v); });
    if (SoundSlider) SoundSlider->onValueChanged.AddListener([this](float v) { OnSoundChangeValue(v); });

    CallBack_ClickOptions(settingOptions.front(), false);

    // The stored choices once more: the scene's controls and graphics hear them now.
    CallBack_ClickChangeControl(UserSetting::GetControlType());
    CallBack_ClickChangeGraphic(UserSetting::GetGraphic());
    // A missing slider does not stop the stored volume from reaching the audio.
    OnMusicChangeValue(MusicSlider ? MusicSlider->value() : UserSetting::GetMusicVolume());
    OnSoundChangeValue(SoundSlider ? SoundSlider->value() : UserSetting::GetSoundVolume());
}

void GameSettingManager::SubscribeButtons() {
    // The listeners run long after this loop, so they capture the tab's pointer or a copy of the
    // button's type, not the loop's reference.
    for (SettingOption* option : settingOptions)
        if (option->ActivateButton)
            option->ActivateButton->OnClick.AddListener([this, option] { CallBack_ClickOptions(option, false); });
    for (const ControlButton& button : ControlButtons)
        if (button.ActivateButton)
            button.ActivateButton->OnClick.AddListener([this, type = button.ControlType] { CallBack_ClickChangeControl(type); });
    for (const GraphicButton& button : GraphicButtons)
        if (button.ActivateButton)
            button.ActivateButton->OnClick.AddListener([this, type = button.GrapgicType] { CallBack_ClickChangeGraphic(type); });
}

// A setting that is not in the list, null included, matches no tab and so closes them all.
void GameSettingManager::CallBack_ClickOptions(SettingOption* setting, bool /*enableAudio*/) {
    const auto at = std::find(settingOptions.begin(), settingOptions.end(), setting);
    for (auto it = settingOptions.begin(); it != settingOptions.end(); ++it) {
        const bool open = it == at;
        SettingOption& option = **it;
        if (option.Parent) option.Parent->SetActive(open);
        // A clicked button has already switched itself on when this runs; toggling it again would
        // replay its mark's animation.
        if (option.ActivateButton && option.ActivateButton->IsActivate() != open) option.ActivateButton->Toggle(open);
    }
}

// Toggle does not raise OnClick, so switching the buttons here cannot call back into this handler.
void GameSettingManager::CallBack_ClickChangeControl(UserSetting::EControlType controlType) {
    UserSetting::SetControlType(controlType);
    for (const ControlButton& button : ControlButtons) {
        const bool chosen = button.ControlType == controlType;
        if (button.ActivateButton && button.ActivateButton->IsActivate() != chosen) button.ActivateButton->Toggle(chosen);
    }
}

void GameSettingManager::CallBack_ClickChangeGraphic(UserSetting::EGrapgicType grapgicType) {
    UserSetting::SetGraphic(grapgicType);
    for (const GraphicButton& button : GraphicButtons) {
        const bool chosen = button.GrapgicType == grapgicType;
        if (button.ActivateButton && button.ActivateButton->IsActivate() != chosen) button.ActivateButton->Toggle(chosen);
    }
}

void GameSettingManager::OnMusicChangeValue(float value) {
    UserSetting::SetMusicVolume(value);
    // With the slider at 0, 0 is stored and shown while the mixer gets 0.01.
    AudioManager::Instance().SetMusicVolume(std::clamp(value, kMinVolume, 1.f));
    ShowVolume(value, musicValueTxt, musicIcon);
}

void GameSettingManager::OnSoundChangeValue(float value) {
    UserSetting::SetSoundVolume(value);
    AudioManager::Instance().SetSfxVolume(std::clamp(value, kMinVolume, 1.f));
    ShowVolume(value, soundValueTxt, soundIcon);
}

void GameSettingManager::ShowVolume(float value, engine::ui::Text* label, ImageToggle* icon) {
    // The icon follows the rounded figure, so it agrees with the label: 0.004 reads "0%" and shows
    // muted, 0.006 reads "1%" and does not.
    const int percent = static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 100.f));
    if (label) label->SetText(std::to_string(percent) + "%");
    if (icon) icon->Toggle(percent > 0);
}

} // namespace game
