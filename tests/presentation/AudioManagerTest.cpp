/*
 * Checks the audio manager and the engine sound inside a test world, by reading clips, volumes,
 * states and play counts from the sources instead of listening to output. The fixture resets the
 * game and registers the templates, after which the first call for the instance builds the
 * manager. Most tests then call it directly and look at its sources, stepping the world where a
 * frame is needed. The last one loads a real ride and follows the engine loop from the bike's
 * throttle through pause and resume.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameStateManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/testing/World.h"
#include "missions/Utility.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"
#include "presentation/AudioManager.h"
#include "presentation/EngineSound.h"
#include "presentation/GameClips.h"
#include "ride/GameManager.h"
#include "scenes/AudioManagerTemplate.h"
#include "scenes/RideSceneBuilder.h"
#include "support/GameState.h"
#include "support/LogCapture.h"

namespace {

using game::AudioManager;
using State = engine::AudioSource::State;

class AudioManagerTest : public ::testing::Test {
protected:
    // Leaves the templates registered but no manager built, so a test can still change the
    // conditions under which the first Instance call builds it.
    void SetUp() override {
        testsupport::ResetGameState();
        game::AudioManagerTemplate::RegisterAll(); // as the scene builders do
    }
    // The first call in a test builds the manager; later calls return the same one.
    AudioManager& Make() { return AudioManager::Instance(); }
    engine::testing::World world;
};

// The mixer value is 20 × ln(volume): 0.5 gives 20 × -0.6931 = -13.8629. A base-ten logarithm
// would give about -6.02 there, so the table tells the two apart.
TEST_F(AudioManagerTest, MixerGetsTwentyNaturalLogsOfTheVolume) {
    AudioManager& am = Make();
    struct Case {
        float volume, db;
    };
    for (const Case& c : {Case{1.f, 0.f}, Case{0.5f, -13.8629f}, Case{0.01f, -92.1034f}}) {
        am.SetSfxVolume(c.volume);
        am.SetMusicVolume(c.volume);
        // Both start at 1, which no case expects, so a read that left them untouched would fail.
        float sfx = 1.f, music = 1.f;
        ASSERT_TRUE(am.mixer->GetFloat("SFXVolume", sfx));
        ASSERT_TRUE(am.mixer->GetFloat("MusicVolume", music));
        EXPECT_NEAR(sfx, c.db, 1e-3f) << c.volume;
        EXPECT_NEAR(music, c.db, 1e-3f) << c.volume;
        // The field keeps the plain volume, not the converted one sent to the mixer.
        EXPECT_FLOAT_EQ(am.sfxVolume, c.volume);
    }
}

TEST_F(AudioManagerTest, OneInstanceMadeFromItsTemplateSurvivesScenes) {
    EXPECT_EQ(AudioManager::Current(), nullptr) << "none until first asked for";
    AudioManager& am = Make();
    EXPECT_EQ(AudioManager::Current(), &am);
    EXPECT_TRUE(am.IsInitialized());
    // The counts are fixed here, so adding or removing a sound in the template means changing them
    // too.
    EXPECT_EQ(am.sfxList.size(), 29u);
    EXPECT_EQ(am.musicList.size(), 2u);
    EXPECT_FALSE(am.reverbZone->activeSelf());
    EXPECT_FLOAT_EQ(am.carCrash1Source->volume, 0.7f);
    EXPECT_FLOAT_EQ(am.metalScrapeLoopSource->volume, 0.4f);
    EXPECT_TRUE(am.metalScrapeLoopSource->loop);
    for (const auto& pair : am.sfxList) {
        ASSERT_NE(pair.First, nullptr);
        EXPECT_NE(pair.First->clip, nullptr) << pair.First->gameObject().name();
        EXPECT_FALSE(pair.First->isPlaying()) << "nothing plays by itself";
    }
    // A second copy (a scene bringing its own) removes itself; the first stays.
    engine::Templates::Instantiate(AudioManager::kTemplatePath);
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>(true).size(), 1u);
    // The scene builds nothing, so a manager found after the load can only be the one that was
    // carried over.
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    world.StepFrames(2);
    EXPECT_EQ(AudioManager::Current(), &am);
    EXPECT_EQ(&AudioManager::Instance(), &am);
}

TEST_F(AudioManagerTest, SoundsAreMadeWhenFirstPlayedNotWhenTheManagerIsBuilt) {
    // The bank is shared by the whole process, so clips made by an earlier test could otherwise be
    // prepared already.
    engine::ClipBank::Shared().Clear();
    AudioManager& am = Make();
    for (const auto& pair : am.sfxList) EXPECT_FALSE(pair.First->clip->prepared()) << pair.First->gameObject().name();
    am.PlayHit();
    // The clip and the source are checked after a frame has passed since the call.
    world.Step();
    EXPECT_TRUE(am.hitSource->clip->prepared());
    EXPECT_TRUE(am.hitSource->isPlaying());
    EXPECT_FALSE(am.carCrash1Source->clip->prepared()) << "only what sounded";
}

// A manager built in batch mode gives its effect sources no clip and leaves the bank empty;
// playing those sources later must do nothing and log nothing.
TEST_F(AudioManagerTest, BatchRunsAskForNoSound) {
    engine::ClipBank::Shared().Clear();
    engine::Application::SetBatchMode(true);
    AudioManager& am = Make();
    // The mode is switched off again before anything plays, so the silence below comes from how
    // the manager was built, not from the flag at play time.
    engine::Application::SetBatchMode(false);
    for (const auto& pair : am.sfxList) EXPECT_EQ(pair.First->clip, nullptr) << pair.First->gameObject().name();
    EXPECT_EQ(engine::ClipBank::Shared().cachedCount(), 0u);
    testsupport::LogCapture log;
    am.PlayHit();
    am.PlayMetalScrapeLoop();
    world.Step();
    EXPECT_FALSE(am.hitSource->isPlaying());
    EXPECT_EQ(log.messages, std::vector<std::string>{}) << "silence is no mistake";
}

TEST_F(AudioManagerTest, BuySoundsTakeTurns) {
    AudioManager& am = Make();
    ASSERT_EQ(am.buySourceList.size(), 3u);
    // Play counts are compared as differences from these starting values, so plays made before the
    // loop do not matter.
    std::vector<uint32_t> serials;
    for (auto* s : am.buySourceList) serials.push_back(s->playSerial());
    // Four calls over three sources go 0, 1, 2, 0: the first source gains two plays, the others
    // one each, and the next index is 1.
    for (int call = 0; call < 4; ++call) am.PlayBuy();
    EXPECT_EQ(am.buySourceList[0]->playSerial(), serials[0] + 2) << "the fourth call plays the first again";
    EXPECT_EQ(am.buySourceList[1]->playSerial(), serials[1] + 1);
    EXPECT_EQ(am.buySourceList[2]->playSerial(), serials[2] + 1);
    EXPECT_EQ(am.buySourceIndex, 1);
}

TEST_F(AudioManagerTest, RidesHaveNoMusicAndHornsByVehicle) {
    AudioManager& am = Make();
    am.PlayGamePlayMusic();
    // An entry in the music list may have no source, so empty ones are passed over.
    for (const auto& pair : am.musicList)
        if (pair.First) {
            EXPECT_FALSE(pair.First->isPlaying());
        }
    am.PlayMenuMusic();
    EXPECT_TRUE(am.menuMusicSource->isPlaying());

    am.PlayHorn(game::HornType::Bus);
    // Either of the two bus horns may sound, so the check accepts both; what matters is that the
    // car horns stay quiet.
    EXPECT_TRUE(am.busHorn1Source->isPlaying() || am.busHorn2Source->isPlaying());
    EXPECT_FALSE(am.carHorn1Source->isPlaying() || am.carHorn2Source->isPlaying());
    // A plain number cast to the type: the truck horns must not answer for it.
    am.PlayHorn(static_cast<game::HornType>(7));
    EXPECT_FALSE(am.truckHorn1Source->isPlaying() || am.truckHorn2Source->isPlaying());

    am.SetScrapeLoop(true);
    // The serial grows with each play, so an unchanged serial shows a loop that went on and did
    // not start over.
    const uint32_t serial = am.metalScrapeLoopSource->playSerial();
    am.SetScrapeLoop(true); // every frame while scraping: the loop is not restarted
    EXPECT_EQ(am.metalScrapeLoopSource->playSerial(), serial);
    am.SetScrapeLoop(false);
    EXPECT_FALSE(am.metalScrapeLoopSource->isPlaying());
}

// The tick's volume is the requested value times the effects volume, 0.5 × 0.8 = 0.4. With SFXMute
// set it is 0, although sfxVolume still holds 0.8.
TEST_F(AudioManagerTest, MutedEffectsSilenceTheClockTick) {
    AudioManager& am = Make();
    am.sfxVolume = 0.8f;
    am.SetClockTickVolume(0.5f);
    EXPECT_FLOAT_EQ(am.clockTickSource->volume, 0.4f);
    engine::PlayerPrefs::SetInt("SFXMute", 1);
    EXPECT_FALSE(am.SfxIsOn());
    am.SetClockTickVolume(0.5f);
    EXPECT_FLOAT_EQ(am.clockTickSource->volume, 0.f);
}

// The two flags choose which groups of sounds a call affects. Pausing and resuming reach the
// engine loop whatever they say, while stopping leaves it running even with both set.
TEST_F(AudioManagerTest, EngineSoundPausesWithEverythingEvenWithBothFlagsOff) {
    AudioManager& am = Make();
    // An unknown name leaves the engine source null, so code that uses motoAud has to allow for
    // that.
    am.SpawnMotoSpeedSfx("no such bike");
    EXPECT_EQ(am.motoAud, nullptr);
    am.SpawnMotoSpeedSfx("engine_motor_3");
    ASSERT_NE(am.motoAud, nullptr);
    world.Step();
    EXPECT_EQ(am.motoAud->state(), State::Playing);
    EXPECT_TRUE(am.motoAud->loop);
    am.PlayRain();
    am.PauseAll(false, false);
    EXPECT_EQ(am.motoAud->state(), State::Paused);
    EXPECT_EQ(am.rainSource->state(), State::Playing) << "effects stay with the flag off";
    am.UnPauseAll(false, false);
    EXPECT_EQ(am.motoAud->state(), State::Playing);
    am.PauseAll(true, true);
    EXPECT_EQ(am.rainSource->state(), State::Paused);
    am.UnPauseAll(true, true);
    EXPECT_EQ(am.rainSource->state(), State::Playing);
    am.StopAll(true, true);
    EXPECT_FALSE(am.rainSource->isPlaying());
    EXPECT_TRUE(am.motoAud->isPlaying()) << "stopping the groups leaves the engine alone";
}

// The pitch times the loop's base frequency is the frequency heard, so idle revs must land on
// idleHz and top revs on redlineHz. In between it rises with the revs, and with the throttle at
// equal revs.
TEST(EngineSound, PitchFollowsTheRevsAndLoudnessTheThrottle) {
    game::EngineSound sound;
    const float idle = sound.PitchFor(1000.f, 1000.f, 12000.f, 0.f);
    EXPECT_NEAR(idle * game::GameClips::kEngineLoopBaseHz, sound.idleHz, 1e-3f);
    EXPECT_NEAR(sound.PitchFor(12000.f, 1000.f, 12000.f, 0.f) * game::GameClips::kEngineLoopBaseHz, sound.redlineHz, 1e-2f);
    EXPECT_LT(idle, sound.PitchFor(6000.f, 1000.f, 12000.f, 0.f));
    EXPECT_LT(sound.PitchFor(6000.f, 1000.f, 12000.f, 0.f), sound.PitchFor(6000.f, 1000.f, 12000.f, 1.f));
    // 50000 is far beyond the 12000 limit, and the pitch must still not exceed 3.
    EXPECT_LE(sound.PitchFor(50000.f, 1000.f, 12000.f, 1.f), 3.f);
    EXPECT_LT(sound.VolumeFor(0.f), sound.VolumeFor(1.f));
}

// A real ride: the bike gets its engine loop, which rises as the rider opens
// the throttle and holds while the game is paused.
TEST_F(AudioManagerTest, RideEngineLoopFollowsTheBike) {
    game::Globals::isInitialized = false;
    game::Globals::InitializeSettings();
    game::GameStateManager::gameMode = game::GameMode::Endless;
    game::RideSceneBuilder::RegisterScenes();
    world.engine.scenes().LoadNow("map1Day");
    world.Step();
    // Current and not Instance: asking for the instance would build a manager, while here the ride
    // itself must have brought one.
    AudioManager* am = AudioManager::Current();
    ASSERT_NE(am, nullptr);
    ASSERT_NE(am->motoAud, nullptr) << "the bike's sound event has an entry";
    EXPECT_EQ(am->motoAud->state(), State::Playing);
    world.StepSeconds(3.2f); // the opening countdown holds the throttle off
    // Taken after the countdown and before the key goes down, as the baseline for the comparisons
    // below.
    const float idlePitch = am->motoAud->pitch, idleVolume = am->motoAud->volume;
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    world.StepSeconds(2.f);
    // Shows that the bike really answered the key, so that the rise in pitch has a cause.
    EXPECT_GT(game::GameManager::Instance()->motorMover->curRpm, 1000.f);
    EXPECT_GT(am->motoAud->pitch, idlePitch);
    EXPECT_GT(am->motoAud->volume, idleVolume);
    game::Utility::PauseGame();
    // No frame is stepped in between: pausing and resuming take effect within the call.
    EXPECT_EQ(am->motoAud->state(), State::Paused);
    game::Utility::ResumeGame(true);
    EXPECT_EQ(am->motoAud->state(), State::Playing);
    // The held key is global state and would otherwise stay down for the tests that follow.
    engine::Input::Reset();
}

} // namespace
