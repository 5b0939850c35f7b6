/*
 * Registers two templates that build the game's audio objects in code. The audio manager's builder
 * makes a mixer and a child object with its own source for each sound, and stores the sources in
 * the manager's fields. Its bike entries hold the path of the second template, the engine sound,
 * whose builder sends its source through the mixer of the current audio manager. So the manager
 * has to exist before an engine sound is built for the two to share a mixer.
 */
#include "scenes/AudioManagerTemplate.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "presentation/AudioManager.h"
#include "presentation/EngineSound.h"
#include "presentation/GameClips.h"

namespace game {

namespace {

// Every bike's sound event name (the catalogue's and the in-ride default) has
// the one engine sound of the game.
constexpr const char* kBikeEvents[] = {"engine_motor_0", "engine_motor_1", "engine_motor_2", "engine_motor_3", "engine_motor_4",
                                       "engine_motor_5", "engine_motor_6", "engine_motor_7", "V1000A"};

// A run that is never heard asks for no sound at all; one with a window gets
// each clip made when it first plays, or sooner by the app's worker.
std::shared_ptr<const engine::AudioClip> ClipFor(const char* name) {
    // The sources are still made in batch mode, just with a null clip, so the manager's fields are
    // set there too.
    if (engine::Application::isBatchMode()) return nullptr;
    return engine::ClipBank::Shared().GetDeferred(name);
}

// Refers to the root without owning it, so it must not outlive the builder call that makes it.
struct SourceMaker {
    engine::GameObject& root;
    std::shared_ptr<engine::AudioMixerGroup> sfx;
    std::shared_ptr<engine::AudioMixerGroup> music;

    // The clip argument serves twice, as the child object's name and as the key in the clip bank,
    // so it has to match the name the clip is registered under. The defaults give a sound that
    // plays once through the effects group.
    engine::AudioSource* Make(const char* clip, float volume, bool loop = false, bool isMusic = false) {
        engine::GameObject& go = engine::CreateGameObject(clip, &root.transform());
        auto& source = go.AddComponent<engine::AudioSource>();
        // Nothing sounds until the game asks for it.
        source.playOnAwake = false;
        source.clip = ClipFor(clip);
        source.loop = loop;
        source.volume = volume;
        // Fully 2D: the distance to the listener does not change the loudness.
        source.spatialBlend = 0.f;
        source.outputAudioMixerGroup = isMusic ? music : sfx;
        return &source;
    }
};

void BuildAudioManager(engine::GameObject& root) {
    auto& am = root.AddComponent<AudioManager>();
    // The mixer comes first because the maker looks up both groups in it, once for all the sources
    // below.
    am.mixer = engine::AudioMixer::CreateDefault("AudioMixer");
    SourceMaker make{root, am.mixer->FindGroup("SFX"), am.mixer->FindGroup("Music")};

    // The one source routed to the music group. Its volume, like most below, is read from the
    // manager's own field, so a base level is changed there and not here.
    am.menuMusicSource = make.Make("MenuMusic", am.menuMusicVolume, true, true);
    // A bare object: no component is added to it here.
    am.reverbZone = &engine::CreateGameObject("ReverbZone", &root.transform());
    am.carCrash1Source = make.Make("CarCrash1", am.carCrash1Volume);
    am.carCrash2Source = make.Make("CarCrash2", am.carCrash2Volume);
    am.carCrash3Source = make.Make("CarCrash3", am.carCrash3Volume);
    am.carCrash4Source = make.Make("CarCrash4", am.carCrash4Volume);
    am.carImpact1Source = make.Make("CarImpact1", am.carImpact1Volume);
    am.carImpact2Source = make.Make("CarImpact2", am.carImpact2Volume);
    am.carImpact3Source = make.Make("CarImpact3", am.carImpact3Volume);
    am.trafficPass1Source = make.Make("TrafficPass1", am.trafficPass1Volume);
    am.trafficPass2Source = make.Make("TrafficPass2", am.trafficPass2Volume);
    am.trafficPass3Source = make.Make("TrafficPass3", am.trafficPass3Volume);
    am.carHorn1Source = make.Make("CarHorn1", am.carHorn1Volume);
    am.carHorn2Source = make.Make("CarHorn2", am.carHorn2Volume);
    am.busHorn1Source = make.Make("BusHorn1", am.busHorn1Volume);
    am.busHorn2Source = make.Make("BusHorn2", am.busHorn2Volume);
    am.truckHorn1Source = make.Make("TruckHorn1", am.truckHorn1Volume);
    am.truckHorn2Source = make.Make("TruckHorn2", am.truckHorn2Volume);
    am.metalScrapeLoopSource = make.Make("MetalScrapeLoop", am.metalScrapeLoopVolume, true);
    am.coinLoopSource = make.Make("CoinLoop", am.coinLoopVolume, true);
    am.explosionSource = make.Make("Explosion", am.explosionVolume);
    am.hitSource = make.Make("Hit", am.hitVolume);
    am.levelUpSource = make.Make("LevelUp", am.levelUpVolume);
    am.featureUnlockSource = make.Make("FeatureUnlock", am.featureUnlockVolume);
    am.missionRewardSource = make.Make("MissionReward", am.missionRewardVolume);
    // No volume field is used for this one, nor for the game over, finish and popup sounds: they
    // start at full volume.
    am.ButtonBack = make.Make("ButtonBack", 1.f);
    // The list keeps this order, so index 0 is Buy1 and index 2 is Buy3.
    for (const char* buy : {"Buy1", "Buy2", "Buy3"}) am.buySourceList.push_back(make.Make(buy, am.buyVolume));
    am.clockTickSource = make.Make("ClockTick", am.clockTickVolume, true);
    am.buttonClickSource = make.Make("ButtonClick", am.buttonClickVolume);
    am.motorHornSource = make.Make("MotorHorn", am.motorHornVolume, true);
    am.wheelieEndSource = make.Make("WheelieEnd", am.wheelieEndVolume);
    am.rainSource = make.Make("Rain", am.rainVolume, true);
    am.gameoverAud = make.Make("GameOver", 1.f);
    am.finishAud = make.Make("Finish", 1.f);
    am.popup = make.Make("Popup", 1.f);

    // Each entry pairs an event name with a template path, not with an object, so engine_motor_0
    // and V1000A lead to the same template.
    for (const char* event : kBikeEvents) am.bikeSounds.push_back({event, AudioManager::kEngineSoundPath});
}

// The engine loop plays from its creation; the engine sound follows the bike.
void BuildEngineSound(engine::GameObject& root) {
    auto& source = root.AddComponent<engine::AudioSource>();
    source.clip = ClipFor("EngineLoop");
    source.loop = true;
    source.playOnAwake = true;
    source.volume = 0.3f;
    // Without a current manager or its mixer, no group is set and the engine loop is not governed
    // by the effects group.
    if (AudioManager* am = AudioManager::Current(); am && am->mixer) source.outputAudioMixerGroup = am->mixer->FindGroup("SFX");
    auto& sound = root.AddComponent<EngineSound>();
    sound.source = &source;
}

} // namespace

void AudioManagerTemplate::RegisterAll() {
    // Before the templates: building one asks the bank for the clips of its sources.
    GameClips::RegisterAll(engine::ClipBank::Shared());
    // A template already registered under a path is kept, so the first registration wins. The two
    // paths are checked separately, and one being taken does not stop the other.
    if (!engine::Templates::Has(AudioManager::kTemplatePath))
        engine::Templates::Register(AudioManager::kTemplatePath, BuildAudioManager);
    if (!engine::Templates::Has(AudioManager::kEngineSoundPath))
        engine::Templates::Register(AudioManager::kEngineSoundPath, BuildEngineSound);
}

} // namespace game
