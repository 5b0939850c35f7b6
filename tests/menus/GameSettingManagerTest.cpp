// The settings screen as the garage and the ride build it: tabs, choices,
// sliders, and what each one changes in the settings record and the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/ControllerStates.h"
#include "common/ImageToggle.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/GarageFixture.h"
#include "menus/ButtonAnimtion.h"
#include "menus/GameSettingManager.h"
#include "persistence/UserSetting.h"
#include "presentation/AudioManager.h"
#include "screens/HudFixture.h"

namespace {

using game::ButtonAnimtion;
using game::GameSettingManager;
using game::UserSetting;
using Control = UserSetting::EControlType;
using Graphic = UserSetting::EGrapgicType;

void Click(ButtonAnimtion& button) {
    engine::ui::PointerEventData e;
    button.OnPointerClick(e);
}

// The settings record's two notifications, counted while the counter lives.
struct Notifications {
    int graphic = 0, control = 0;
    int graphicToken, controlToken;
    Notifications()
        : graphicToken(UserSetting::OnGraphicChange.Add([this](Graphic) { ++graphic; })),
          controlToken(UserSetting::OnControlChange.Add([this](Control) { ++control; })) {}
    ~Notifications() {
        UserSetting::OnGraphicChange.Remove(graphicToken);
        UserSetting::OnControlChange.Remove(controlToken);
    }
};

// The garage's settings screen, opened from the top bar.
class SettingsScreen : public GarageFixture {
protected:
    void Open() {
        BuildGarage();
        Settle();
        garage->CallBack_OpenSetting();
        Settle();
        screen = garage->gameSettingManager;
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    }
    ButtonAnimtion* Graphics(Graphic type) const {
        for (const auto& b : screen->GraphicButtons)
            if (b.GrapgicType == type) return b.ActivateButton;
        return nullptr;
    }
    ButtonAnimtion* Controls(Control type) const {
        for (const auto& b : screen->ControlButtons)
            if (b.ControlType == type) return b.ActivateButton;
        return nullptr;
    }
    static float MixerDb(const char* parameter) {
        float db = 1.f;
        game::AudioManager* audio = game::AudioManager::Current();
        EXPECT_TRUE(audio && audio->mixer && audio->mixer->GetFloat(parameter, db));
        return db;
    }
    GameSettingManager* screen = nullptr;
};

// The record keeps what the slider says; the mixer is never given less than
// 0.01 (0 would be minus infinity decibels).
TEST_F(SettingsScreen, VolumesAreStoredAsSlidAndHeardNoLowerThanAHundredth) {
    Open();
    struct Case {
        float slid, heard;
        const char* shows;
        bool speaker;
    };
    for (const Case& c : {Case{0.f, 0.01f, "0%", false}, Case{0.5f, 0.5f, "50%", true}, Case{1.f, 1.f, "100%", true},
                          Case{0.004f, 0.01f, "0%", false}}) {
        screen->MusicSlider->SetValue(c.slid);
        screen->SoundSlider->SetValue(c.slid);
        EXPECT_FLOAT_EQ(UserSetting::GetMusicVolume(), c.slid);
        EXPECT_FLOAT_EQ(UserSetting::GetSoundVolume(), c.slid);
        EXPECT_FLOAT_EQ(game::AudioManager::Current()->musicVolume, c.heard) << c.slid;
        EXPECT_FLOAT_EQ(game::AudioManager::Current()->sfxVolume, c.heard) << c.slid;
        EXPECT_NEAR(MixerDb("MusicVolume"), 20.f * std::log(c.heard), 1e-3f) << c.slid;
        EXPECT_NEAR(MixerDb("SFXVolume"), 20.f * std::log(c.heard), 1e-3f) << c.slid;
        EXPECT_EQ(screen->musicValueTxt->text, c.shows);
        EXPECT_EQ(screen->soundIcon->IsEnabled(), c.speaker) << "the speaker shows muted at 0";
    }
}

TEST_F(SettingsScreen, ClickingTheOpenTabChangesNothingAndPlaysNoSound) {
    Open();
    ASSERT_TRUE(screen->ControlSettings.ActivateButton->IsActivate()) << "the controls open first";
    int clicks = 0;
    for (auto* option : screen->settingOptions) option->ActivateButton->OnClick.AddListener([&clicks] { ++clicks; });
    auto* source = game::AudioManager::Current()->buttonClickSource;
    ASSERT_NE(source, nullptr);
    source->Stop();

    Click(*screen->ControlSettings.ActivateButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(source->isPlaying()) << "no click sound";
    EXPECT_TRUE(screen->ControlSettings.Parent->activeSelf());
    EXPECT_FALSE(screen->GraphicSettings.Parent->activeSelf());

    Click(*screen->GraphicSettings.ActivateButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(screen->ControlSettings.Parent->activeSelf());
    EXPECT_TRUE(screen->GraphicSettings.Parent->activeSelf());
    EXPECT_FALSE(screen->ControlSettings.ActivateButton->IsActivate()) << "the screen switches the old tab off";
    EXPECT_TRUE(screen->GraphicSettings.ActivateButton->IsActivate());
}

// One choice of each kind is lit, the stored one; a click moves the light and
// tells the record's listeners once.
TEST_F(SettingsScreen, AChoiceIsStoredAnnouncedAndLitAlone) {
    Open();
    Notifications heard;
    Click(*Graphics(Graphic::Ultra));
    Click(*Controls(Control::Tilt));
    EXPECT_EQ(UserSetting::GetGraphic(), Graphic::Ultra);
    EXPECT_EQ(UserSetting::GetControlType(), Control::Tilt);
    EXPECT_EQ(heard.graphic, 1);
    EXPECT_EQ(heard.control, 1);
    for (const auto& b : screen->GraphicButtons) EXPECT_EQ(b.ActivateButton->IsActivate(), b.GrapgicType == Graphic::Ultra);
    for (const auto& b : screen->ControlButtons) EXPECT_EQ(b.ActivateButton->IsActivate(), b.ControlType == Control::Tilt);

    Click(*Graphics(Graphic::Ultra));
    EXPECT_EQ(heard.graphic, 1) << "the lit choice takes no click";
    // What the card shows follows its state: the amber caption and the tick.
    const auto& ultra = *Graphics(Graphic::Ultra);
    EXPECT_TRUE(ultra.activateObjects.front()->activeSelf());
    EXPECT_FALSE(ultra.deActivateObjects.front()->activeSelf());
    EXPECT_FALSE(Graphics(Graphic::Medium)->activateObjects.front()->activeSelf());
}

// A returning player's choices are on the screen and in force from the start.
TEST_F(SettingsScreen, TheStoredChoicesAreShownAndAppliedAtTheStart) {
    UserSetting::GetData() = {Graphic::Low, Control::Tilt, 0.3f, 0.f};
    Open();
    EXPECT_TRUE(Graphics(Graphic::Low)->IsActivate());
    EXPECT_FALSE(Graphics(Graphic::Medium)->IsActivate());
    EXPECT_TRUE(Controls(Control::Tilt)->IsActivate());
    EXPECT_FLOAT_EQ(screen->MusicSlider->value(), 0.f);
    EXPECT_FLOAT_EQ(screen->SoundSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(UserSetting::GetMusicVolume(), 0.f) << "re-applying keeps the stored value";
    EXPECT_NEAR(MixerDb("MusicVolume"), 20.f * std::log(0.01f), 1e-3f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(screen->ControlSettings.Parent->activeSelf());
    EXPECT_FALSE(screen->SoundSettings.Parent->activeSelf());
}

// Initialisation answers to the scene's owner once: a second call would have
// every click heard twice.
TEST_F(SettingsScreen, ASecondInitialisationSubscribesNothingMore) {
    Open();
    Notifications heard;
    screen->Initialized();
    EXPECT_EQ(heard.graphic, 0);
    Click(*Graphics(Graphic::High));
    EXPECT_EQ(heard.graphic, 1);
}

// In a ride the pause panel opens the screen; opening it twice raises the
// record's notifications only the once they were raised as the ride began.
TEST_F(HudFixture, TheRideInitialisesItsSettingsScreenOnceWhateverTimesItOpens) {
    Notifications heard;
    BuildRide(game::GameMode::Endless);
    world.StepSeconds(4.f);
    EXPECT_EQ(heard.graphic, 1);
    EXPECT_EQ(heard.control, 1);
    GameSettingManager* screen = pause->gameSettingManager;
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 2; ++i) {
        pause->Show();
        pause->CallBack_Setting();
        world.StepSeconds(1.f);
        EXPECT_TRUE(screen->gameObject().activeInHierarchy());
        pause->BackToPause();
        world.StepSeconds(1.f);
        pause->CallBack_Continue();
        world.StepSeconds(4.f);
    }
    EXPECT_EQ(heard.graphic, 1);
    EXPECT_EQ(heard.control, 1);
}

// The scheme chosen in the paused ride is the one the bike is steered by at once.
TEST_F(HudFixture, AControlSchemeChosenInTheRideSteersIt) {
    BuildRide(game::GameMode::Endless);
    world.StepSeconds(4.f);
    GameSettingManager* screen = pause->gameSettingManager;
    ASSERT_NE(screen, nullptr);
    struct Case {
        Control chosen;
        game::SteeringType steering;
    };
    for (const Case& c : {Case{Control::Tilt, game::SteeringType::Tilt}, Case{Control::HandleBar, game::SteeringType::Handlebar},
                          Case{Control::Buttons, game::SteeringType::Buttons}}) {
        for (const auto& b : screen->ControlButtons)
            if (b.ControlType == c.chosen) Click(*b.ActivateButton);
        EXPECT_EQ(UserSetting::GetControlType(), c.chosen);
        EXPECT_EQ(game::ControllerStates::steeringType, c.steering);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("SteeringType", -1), static_cast<int>(c.steering));
    }
}

} // namespace
