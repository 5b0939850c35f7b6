/*
 * Checks how decibel parameters, set by name, become the linear gains of mixer groups. Each test
 * starts from CreateDefault(), changes a parameter such as SFXVolume and reads the effect through
 * the group that FindGroup() returns. A group's gain includes its parent's, so a change to the
 * master reaches the others as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "support/AudioTestSupport.h"

using engine::AudioMixer;

TEST(AudioMixer, DecibelsBecomeLinearGain) {
    struct Case {
        float db, gain, tolerance;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Gain is 10^(dB / 20): -20 dB gives 0.1 and -80 dB gives 0.0001. Minus infinity must give
    // exactly 0, hence its zero tolerance. 40 dB would be 100 but stops at 10.
    for (auto c : {Case{0.f, 1.f, 1e-6f}, Case{-6.0206f, 0.5f, 1e-4f}, Case{-20.f, 0.1f, 1e-6f}, Case{-80.f, 0.0001f, 1e-7f},
                   Case{-inf, 0.f, 0.f}, Case{6.0206f, 2.f, 1e-3f}, Case{40.f, 10.f, 1e-3f}}) { // louder than +20 dB is capped
        auto mixer = AudioMixer::CreateDefault();
        ASSERT_TRUE(mixer->SetFloat("SFXVolume", c.db));
        EXPECT_NEAR(mixer->FindGroup("SFX")->gain(), c.gain, c.tolerance) << c.db << " dB";
        float readBack = 1.f;
        ASSERT_TRUE(mixer->GetFloat("SFXVolume", readBack));
        EXPECT_EQ(readBack, c.db) << "the parameter keeps the value as set";
    }
}

TEST(AudioMixer, GroupsMultiplyUpToTheMasterAndStayApart) {
    auto mixer = AudioMixer::CreateDefault();
    mixer->SetFloat("MasterVolume", -6.0206f);
    mixer->SetFloat("SFXVolume", -6.0206f);
    // SFX gets 0.5 * 0.5 = 0.25, while Music has no cut of its own and takes only the master's
    // 0.5.
    EXPECT_NEAR(mixer->FindGroup("SFX")->gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer->FindGroup("Music")->gain(), 0.5f, 1e-4f);
    EXPECT_TRUE(mixer->ClearFloat("MasterVolume"));
    EXPECT_NEAR(mixer->FindGroup("Music")->gain(), 1.f, 1e-6f);
}

TEST(AudioMixer, UnknownNamesAndNaNAreRefusedWithAWarning) {
    testsupport::LogCapture log;
    auto mixer = AudioMixer::CreateDefault();
    mixer->SetFloat("MusicVolume", -10.f);
    EXPECT_FALSE(mixer->SetFloat("SfxVolume", -3.f));
    EXPECT_TRUE(log.Contains("SfxVolume"));
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::nanf("")));
    float db = 123.f;
    EXPECT_FALSE(mixer->GetFloat("Nope", db));
    EXPECT_EQ(db, 123.f);
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -10.f);
    EXPECT_EQ(mixer->FindGroup("Voices"), nullptr);
    // Four calls are refused above but only three messages are expected, so not each refusal
    // warns.
    EXPECT_EQ(log.messages.size(), 3u);
}

TEST(AudioMixer, AGroupKeepsItsMixerAlive) {
    std::shared_ptr<engine::AudioMixerGroup> sfx;
    {
        auto mixer = AudioMixer::CreateDefault();
        mixer->SetFloat("SFXVolume", -20.f);
        sfx = mixer->FindGroup("SFX");
    }
    EXPECT_NEAR(sfx->gain(), 0.1f, 1e-6f);
    EXPECT_EQ(sfx->parent()->name(), "Master");
}
