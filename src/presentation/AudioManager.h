#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameEnums.h"
#include "common/RideLinks.h"
#include "engine/SingleComponent.h"
#include "missions/AudioControl.h"
#include "presentation/BikeSoundPair.h"

namespace engine {
class AudioMixer;
class AudioSource;
class GameObject;
} // namespace engine

namespace game {

// Every sound of the game but the bikes' engine logic: the menu music, the
// ride's one-shots and loops, the interface sounds and the engine sound object
// of the chosen bike. One object for the life of the app, made from the
// "AudioManager" template on first use and kept across scene loads. The player's
// effect and music volumes reach the mixer in decibels. It plays what it is
// asked to and never decides by itself when a sound plays.
class AudioManager : public engine::SingleComponent<AudioManager>, public IRideAudio, public IAudioControl {
public:
    // A source and its base volume.
    struct Pair {
        engine::AudioSource* First = nullptr;
        float Second = 1.f;
    };

    static constexpr const char* kTemplatePath = "AudioManager";
    static constexpr const char* kEngineSoundPath = "_BikeSounds/Sport1000/Sport 1000_Parent";

    // The one audio manager, made from its template (and initialised) when none
    // exists. The scene builders register the template (AudioManagerTemplate).
    static AudioManager& Instance();
    // Null when no audio manager exists (headless tools may run without one).
    static AudioManager* Current() { return IsDestroyed() ? nullptr : &Instance(); }

    // --- the sources of the template, each with its base volume ---
    engine::AudioSource* menuMusicSource = nullptr;
    float menuMusicVolume = 1.f;
    engine::AudioSource* gamePlayMusic = nullptr;
    std::vector<BikeSoundPair> bikeSounds;
    engine::GameObject* reverbZone = nullptr;
    engine::AudioSource* carCrash1Source = nullptr;
    float carCrash1Volume = 0.7f;
    engine::AudioSource* carCrash2Source = nullptr;
    float carCrash2Volume = 0.6f;
    engine::AudioSource* carCrash3Source = nullptr;
    float carCrash3Volume = 0.6f;
    engine::AudioSource* carCrash4Source = nullptr;
    float carCrash4Volume = 0.6f;
    engine::AudioSource* carImpact1Source = nullptr;
    float carImpact1Volume = 1.f;
    engine::AudioSource* carImpact2Source = nullptr;
    float carImpact2Volume = 1.f;
    engine::AudioSource* carImpact3Source = nullptr;
    float carImpact3Volume = 1.f;
    engine::AudioSource* trafficPass1Source = nullptr;
    float trafficPass1Volume = 1.f;
    engine::AudioSource* trafficPass2Source = nullptr;
    float trafficPass2Volume = 1.f;
    engine::AudioSource* trafficPass3Source = nullptr;
    float trafficPass3Volume = 1.f;
    engine::AudioSource* carHorn1Source = nullptr;
    float carHorn1Volume = 1.f;
    engine::AudioSource* carHorn2Source = nullptr;
    float carHorn2Volume = 1.f;
    engine::AudioSource* busHorn1Source = nullptr;
    float busHorn1Volume = 1.f;
    engine::AudioSource* busHorn2Source = nullptr;
    float busHorn2Volume = 1.f;
    engine::AudioSource* truckHorn1Source = nullptr;
    float truckHorn1Volume = 1.f;
    engine::AudioSource* truckHorn2Source = nullptr;
    float truckHorn2Volume = 1.f;
    engine::AudioSource* metalScrapeLoopSource = nullptr;
    float metalScrapeLoopVolume = 0.4f;
    engine::AudioSource* coinLoopSource = nullptr;
    float coinLoopVolume = 1.f;
    engine::AudioSource* explosionSource = nullptr;
    float explosionVolume = 1.f;
    engine::AudioSource* hitSource = nullptr;
    float hitVolume = 1.f;
    engine::AudioSource* levelUpSource = nullptr;
    float levelUpVolume = 1.f;
    engine::AudioSource* featureUnlockSource = nullptr;
    float featureUnlockVolume = 1.f;
    engine::AudioSource* missionRewardSource = nullptr;
    float missionRewardVolume = 1.f;
    engine::AudioSource* ButtonBack = nullptr;
    float buyVolume = 0.8f;
    int buySourceIndex = 0;
    std::vector<engine::AudioSource*> buySourceList;
    engine::AudioSource* clockTickSource = nullptr;
    float clockTickVolume = 1.f;
    engine::AudioSource* buttonClickSource = nullptr;
    float buttonClickVolume = 0.5f;
    engine::AudioSource* motorHornSource = nullptr;
    float motorHornVolume = 1.f;
    engine::AudioSource* wheelieEndSource = nullptr;
    float wheelieEndVolume = 1.f;
    engine::AudioSource* rainSource = nullptr;
    float rainVolume = 1.f;
    float sfxVolume = 0.7f;
    engine::AudioSource* gameoverAud = nullptr;
    engine::AudioSource* finishAud = nullptr;
    float musicVolume = 0.7f;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::vector<Pair> sfxList;
    std::vector<Pair> musicList;
    engine::AudioSource* motoAud = nullptr; // the engine sound object's source, made per ride
    engine::AudioSource* popup = nullptr;

    // Keeps the object across scenes, switches the reverb off, fills the group
    // lists and gives the mixer the player's stored volumes. Once.
    void Initialized();
    bool IsInitialized() const { return initialized_; }

    // --- volumes and switches ---
    float SfxVolume();              // the stored setting
    void SetSfxVolume(float value); // the mixer's "SFXVolume" = 20 ln(value)
    float MusicVolume();
    void SetMusicVolume(float value); // the mixer's "MusicVolume" = 20 ln(value)
    bool SfxIsOn() const;
    // 20 × the natural logarithm: what the mixer is given for a volume setting.
    static float VolumeToMixerDb(float value);

    // --- sound operations ---
    virtual void PlayMenuMusic();
    virtual void StopMenuMusic();
    // Rides have no music: these three do nothing.
    virtual void PlayGamePlayMusic() {}
    virtual void StopGamePlayMusic() {}
    virtual void StopInGameMusic() {}
    virtual void PlayCarCrash();
    virtual void PlayCarImpact();
    virtual void PlayTrafficPass();
    virtual void PlayCarHorn();
    virtual void PlayBusHorn();
    virtual void PlayTruckHorn();
    virtual void PlayHorn(HornType hornType);
    virtual void PlayMetalScrapeLoop();
    virtual void StopMetalScrapeLoop();
    virtual void PlayMotorHorn();
    virtual void StopMotorHorn();
    virtual void PlayButtonClick();
    virtual void PlayButtonBack();
    virtual void PlayHit();
    virtual void PlayBuy();
    virtual void SetClockTickVolume(float volume);
    virtual void PlayFinish();
    virtual void PlayGameOver();
    virtual void PlayCoinCounter();
    virtual void PlayExplosion();
    virtual void PlayLevelUp();
    virtual void PlayFeatureUnlock();
    virtual void PlayMissionReward();
    virtual void PlayClockTick();
    virtual void StopClockTick();
    virtual void PlayWheelieEnd();
    virtual void PlayRain();
    virtual void StopRain();
    virtual void PlayAudPopup();

    // --- group control ---
    virtual void StopAll(bool stopSfx, bool stopMusic);
    virtual void PauseAll(bool stopSfx, bool stopMusic);
    virtual void UnPauseAll(bool stopSfx, bool stopMusic);
    // Everything at once, as pausing, resuming and leaving a ride ask (IAudioControl).
    void PauseAll() override { PauseAll(true, true); }
    void ResumeAll() override { UnPauseAll(true, true); }
    void StopAll() override { StopAll(true, true); }

    // Makes the engine sound object of a bike whose sound event name is listed;
    // null when the name is not listed.
    engine::GameObject* SpawnMotoSpeedSfx(const std::string& eventName);

    // --- the ride's sounds (IRideAudio) ---
    void CreateEngineSound(const std::string& eventName, engine::GameObject& bike) override;
    void PlayImpact() override { PlayCarImpact(); }
    void SetScrapeLoop(bool playing) override;
    void PlayCrash() override { PlayCarCrash(); }
    void SetRiderHorn(bool sounding) override;
    void PlayTrafficHorn(HornType horn) override { PlayHorn(horn); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void Play(engine::AudioSource* source);
    static void Stop(engine::AudioSource* source);
    engine::AudioSource* Pick(std::initializer_list<engine::AudioSource*> sources) const;
    engine::AudioSource* EngineSoundSource() const;
    void ApplyStoredVolumes();

    bool initialized_ = false;
    bool isDuplicate_ = false;
    engine::Ref<engine::GameObject> motoObject_;
};

} // namespace game
