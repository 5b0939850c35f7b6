/*
 * Plays the game's sounds and music through one audio manager that outlives scene changes.
 * Instance finds it or builds it from a template, then Initialized runs once to gather the sources
 * into sfxList and musicList and apply the saved volumes. Single sounds go through Play and Stop,
 * which tolerate missing sources, while StopAll, PauseAll and UnPauseAll walk the two lists. The
 * engine sound is a separate object made for each ride; pausing reaches it through
 * EngineSoundSource.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "motor/MotorMover.h"
#include "persistence/PlayerDataPref.h"
#include "persistence/UserSetting.h"
#include "presentation/EngineSound.h"

namespace game {

// --- the one instance ---

AudioManager& AudioManager::Instance() {
    if (!IsDestroyed()) return SingleComponent::Instance();
    if (engine::FindObjectOfType<AudioManager>(true)) {
        AudioManager& found = SingleComponent::Instance();
        // Awake does not call Initialized, so a manager found in the scene is set up here.
        found.Initialized();
        return found;
    }
    AudioManager* made = nullptr;
    // A template that cannot be built and one without the component both leave made null and take
    // the fallback below.
    if (engine::GameObject* root = engine::Templates::Instantiate(kTemplatePath)) made = root->GetComponent<AudioManager>();
    if (!made) {
        engine::Debug::LogError("AudioManager: the template has no AudioManager; the game goes on silent.");
        made = &SingleComponent::Instance();
    }
    // The template wakes at the end of its build; claim the instance now so that
    // a look-up before any other object wakes finds this one.
    made->RegisterInstance();
    made->Initialized();
    return *made;
}

void AudioManager::Awake() {
    // IsDestroyed is asked first, so that Instance is called only when there is a manager to
    // compare with.
    if (!IsDestroyed() && &SingleComponent::Instance() != this) {
        // A second audio manager (a scene brought its own): the first one stays.
        isDuplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    RegisterInstance();
    AudioControl::Set(this);
}

void AudioManager::OnDestroy() {
    // A duplicate must not clear the AudioControl entry, which belongs to the first manager.
    if (isDuplicate_) return;
    if (AudioControl::Get() == this) AudioControl::Set(nullptr);
}

void AudioManager::Initialized() {
    // Instance may come here for a manager already set up; the flag keeps the lists and volumes
    // from being set twice.
    if (initialized_) return;
    initialized_ = true;
    // Only a root object is marked to survive scene loads; a child shares its parent's fate.
    if (!gameObject().transform().parent()) engine::DontDestroyOnLoad(gameObject());
    if (reverbZone) reverbZone->SetActive(false);
    AudioControl::Set(this);

    // The sources must be assigned before this runs, since the list takes the pointers as they are
    // now. Group calls reach a source only through the two lists: clockTickSource, for one, has no
    // entry and is not paused by PauseAll.
    sfxList = {
        {carCrash1Source, carCrash1Volume},
        {carCrash2Source, carCrash2Volume},
        {carCrash3Source, carCrash3Volume},
        {carCrash4Source, carCrash4Volume},
        {carImpact1Source, carImpact1Volume},
        {carImpact2Source, carImpact2Volume},
        {carImpact3Source, carImpact3Volume},
        {trafficPass1Source, trafficPass1Volume},
        {trafficPass2Source, trafficPass2Volume},
        {trafficPass3Source, trafficPass3Volume},
        {carHorn1Source, carHorn1Volume},
        {carHorn2Source, carHorn2Volume},
        {busHorn1Source, busHorn1Volume},
        {busHorn2Source, busHorn2Volume},
        {truckHorn1Source, truckHorn1Volume},
        {truckHorn2Source, truckHorn2Volume},
        {metalScrapeLoopSource, metalScrapeLoopVolume},
        {coinLoopSource, coinLoopVolume},
        {explosionSource, explosionVolume},
        {hitSource, hitVolume},
        {levelUpSource, levelUpVolume},
        {featureUnlockSource, featureUnlockVolume},
        {missionRewardSource, missionRewardVolume},
        {buySourceList.empty() ? nullptr : buySourceList.front(), buyVolume},
        {motorHornSource, motorHornVolume},
        {buttonClickSource, buttonClickVolume},
        {wheelieEndSource, wheelieEndVolume},
        {rainSource, rainVolume},
        {popup, rainVolume},
    };
    musicList = {{menuMusicSource, menuMusicVolume}, {gamePlayMusic, menuMusicVolume}};
    ApplyStoredVolumes();
}

// The mixer starts at 0 dB; the player's saved volumes apply from the first sound on.
void AudioManager::ApplyStoredVolumes() {
    if (!mixer) return;
    // Saved values are held to 0 to 1 before they reach the mixer.
    SetSfxVolume(std::clamp(UserSetting::GetSoundVolume(), 0.f, 1.f));
    SetMusicVolume(std::clamp(UserSetting::GetMusicVolume(), 0.f, 1.f));
}

// The ears of 3D sounds ride with the camera.
void AudioManager::LateUpdate() {
    // With no main camera the listener stays where it last was.
    if (engine::Camera* eye = engine::Camera::main()) transform().SetPosition(eye->transform().position());
}

// --- volumes ---

float AudioManager::VolumeToMixerDb(float value) { return 20.f * std::log(value); }

// Reads the saved setting afresh and refreshes sfxVolume, which SetClockTickVolume multiplies by.
float AudioManager::SfxVolume() {
    sfxVolume = UserSetting::GetSoundVolume();
    return sfxVolume;
}

// Changes the cached value and the mixer but does not save the setting, so the next SfxVolume call
// returns to the saved value.
void AudioManager::SetSfxVolume(float value) {
    sfxVolume = value;
    if (mixer) mixer->SetFloat("SFXVolume", VolumeToMixerDb(value));
}

float AudioManager::MusicVolume() {
    musicVolume = UserSetting::GetMusicVolume();
    return musicVolume;
}

void AudioManager::SetMusicVolume(float value) {
    musicVolume = value;
    if (mixer) mixer->SetFloat("MusicVolume", VolumeToMixerDb(value));
}

// The stored value is 0 when effects are on; any other value silences the clock tick.
bool AudioManager::SfxIsOn() const { return PlayerDataPref::SFXIsOn() == 0; }

// --- plumbing ---

void AudioManager::Play(engine::AudioSource* source) {
    // A missing, inactive or disabled source is passed over without a word, so the callers need no
    // checks of their own.
    if (source && source->isActiveAndEnabled()) source->Play();
}

void AudioManager::Stop(engine::AudioSource* source) {
    if (source) source->Stop();
}

// The list must not be empty, and the index has to stay below its size: 0 to 3 for the four crash
// sounds. An unset source may be picked; Play then does nothing.
engine::AudioSource* AudioManager::Pick(std::initializer_list<engine::AudioSource*> sources) const {
    const int index = engine::Random::Range(0, static_cast<int>(sources.size()));
    return *(sources.begin() + index);
}

// motoAud is a bare pointer to a source that goes with the ride, so it is handed out only while
// motoObject_ still refers to its object.
engine::AudioSource* AudioManager::EngineSoundSource() const { return motoObject_ ? motoAud : nullptr; }

// --- sound operations ---

void AudioManager::PlayMenuMusic() { Play(menuMusicSource); }
void AudioManager::StopMenuMusic() { Stop(menuMusicSource); }

void AudioManager::PlayCarCrash() { Play(Pick({carCrash1Source, carCrash2Source, carCrash3Source, carCrash4Source})); }
void AudioManager::PlayCarImpact() { Play(Pick({carImpact1Source, carImpact2Source, carImpact3Source})); }
void AudioManager::PlayTrafficPass() { Play(Pick({trafficPass1Source, trafficPass2Source, trafficPass3Source})); }
void AudioManager::PlayCarHorn() { Play(Pick({carHorn1Source, carHorn2Source})); }
void AudioManager::PlayBusHorn() { Play(Pick({busHorn1Source, busHorn2Source})); }
void AudioManager::PlayTruckHorn() { Play(Pick({truckHorn1Source, truckHorn2Source})); }

void AudioManager::PlayHorn(HornType hornType) {
    switch (hornType) {
    case HornType::Car: PlayCarHorn(); break;
    case HornType::Bus: PlayBusHorn(); break;
    case HornType::Truck: PlayTruckHorn(); break;
    default: break;
    }
}

void AudioManager::PlayMetalScrapeLoop() {
    // Starting only a silent loop lets SetScrapeLoop(true) be called repeatedly without restarting
    // the sound.
    if (metalScrapeLoopSource && !metalScrapeLoopSource->isPlaying()) Play(metalScrapeLoopSource);
}

void AudioManager::StopMetalScrapeLoop() {
    if (metalScrapeLoopSource && metalScrapeLoopSource->isPlaying()) metalScrapeLoopSource->Stop();
}

void AudioManager::SetScrapeLoop(bool playing) {
    if (playing) PlayMetalScrapeLoop();
    else StopMetalScrapeLoop();
}

void AudioManager::PlayMotorHorn() { Play(motorHornSource); }
void AudioManager::StopMotorHorn() { Stop(motorHornSource); }

// Unlike the scrape loop, this has no check for a horn already sounding: each call with true goes
// to Play again.
void AudioManager::SetRiderHorn(bool sounding) {
    if (sounding) PlayMotorHorn();
    else StopMotorHorn();
}

void AudioManager::PlayButtonClick() { Play(buttonClickSource); }
void AudioManager::PlayButtonBack() { Play(ButtonBack); }

void AudioManager::PlayHit() {
    if (!hitSource) return;
    // A new pitch for each hit keeps repeated hits from sounding alike.
    hitSource->pitch = engine::Random::Range(0.7f, 1.3f);
    Play(hitSource);
}

void AudioManager::PlayBuy() {
    if (buySourceList.empty()) return;
    // Brings an index outside the list back into range before it is used.
    buySourceIndex = std::clamp(buySourceIndex, 0, static_cast<int>(buySourceList.size()) - 1);
    Play(buySourceList[static_cast<size_t>(buySourceIndex)]);
    // The sources take turns: with three of them the index runs 0, 1, 2, 0.
    buySourceIndex = (buySourceIndex + 1) % static_cast<int>(buySourceList.size());
}

void AudioManager::SetClockTickVolume(float volume) {
    if (!clockTickSource) return;
    // The tick's loudness is a product of three factors: sfxVolume 0.5, volume 0.8 and
    // clockTickVolume 1 give 0.4. It is computed only here, so a later change of sfxVolume shows
    // at the next call.
    clockTickSource->volume = SfxIsOn() ? sfxVolume * volume * clockTickVolume : 0.f;
}

void AudioManager::PlayFinish() { Play(finishAud); }
void AudioManager::PlayGameOver() { Play(gameoverAud); }
void AudioManager::PlayCoinCounter() { Play(coinLoopSource); }
void AudioManager::PlayExplosion() { Play(explosionSource); }
void AudioManager::PlayLevelUp() { Play(levelUpSource); }
void AudioManager::PlayFeatureUnlock() { Play(featureUnlockSource); }
void AudioManager::PlayMissionReward() { Play(missionRewardSource); }
void AudioManager::PlayClockTick() { Play(clockTickSource); }
void AudioManager::StopClockTick() { Stop(clockTickSource); }
void AudioManager::PlayWheelieEnd() { Play(wheelieEndSource); }
void AudioManager::PlayRain() { Play(rainSource); }
void AudioManager::StopRain() { Stop(rainSource); }
void AudioManager::PlayAudPopup() { Play(popup); }

// --- group control ---

void AudioManager::StopAll(bool stopSfx, bool stopMusic) {
    // The engine sound is in neither list and keeps running through StopAll, whereas PauseAll does
    // pause it.
    if (stopSfx)
        for (const Pair& p : sfxList) Stop(p.First);
    if (stopMusic)
        for (const Pair& p : musicList) Stop(p.First);
}

void AudioManager::PauseAll(bool stopSfx, bool stopMusic) {
    if (stopSfx)
        for (const Pair& p : sfxList)
            if (p.First) p.First->Pause();
    if (stopMusic)
        for (const Pair& p : musicList)
            if (p.First) p.First->Pause();
    // The engine sound is paused whatever the two flags say, even when both are false.
    if (engine::AudioSource* engineSound = EngineSoundSource()) engineSound->Pause();
}

void AudioManager::UnPauseAll(bool stopSfx, bool stopMusic) {
    if (stopSfx)
        for (const Pair& p : sfxList)
            if (p.First) p.First->UnPause();
    if (engine::AudioSource* engineSound = EngineSoundSource()) engineSound->UnPause();
    if (stopMusic)
        for (const Pair& p : musicList)
            if (p.First) p.First->UnPause();
}

// --- the engine sound object ---

engine::GameObject* AudioManager::SpawnMotoSpeedSfx(const std::string& eventName) {
    auto match = std::find_if(bikeSounds.begin(), bikeSounds.end(),
                              [&](const BikeSoundPair& pair) { return pair.eventName == eventName; });
    // An unknown event name leaves motoObject_ and motoAud as they were.
    if (match == bikeSounds.end()) {
        engine::Debug::LogWarning("AudioManager: no engine sound for the event '" + eventName + "'; the bike is silent.");
        return nullptr;
    }
    // A root of the ride scene, not a child of this surviving object: it goes with the ride.
    engine::GameObject* object = engine::Templates::Instantiate(kEngineSoundPath);
    if (!object) return nullptr;
    object->transform().SetLocalPosition({0.f, 0.f, 0.f});
    object->transform().SetLocalRotation(engine::Quat::Identity());
    // EngineSoundSource tests this reference before using motoAud, so the two must be set
    // together. Another spawn redirects both but does not destroy the earlier object.
    motoObject_ = engine::Ref<engine::GameObject>(object);
    motoAud = object->GetComponent<engine::AudioSource>();
    return object;
}

void AudioManager::CreateEngineSound(const std::string& eventName, engine::GameObject& bike) {
    engine::GameObject* object = SpawnMotoSpeedSfx(eventName);
    EngineSound* sound = object ? object->GetComponent<EngineSound>() : nullptr;
    // A motor already set on the sound is kept. If the object or its EngineSound is missing,
    // nothing is bound.
    if (sound && !sound->motor) sound->motor = bike.GetComponent<MotorMover>();
}

} // namespace game
