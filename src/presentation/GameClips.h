#pragma once
#include <cstdint>

#include "engine/audio/Synth.h"

namespace engine {
class ClipBank;
}

// The game's sounds, made from nothing at start: no sampled asset ships. Each
// recipe is deterministic (its seeds are fixed, so the crash the player hears
// today is the one of tomorrow) and keeps its peak inside [-1, 1].
namespace game::GameClips {

using Buffer = engine::Synth::Buffer;

enum class HornKind { Car, Bus, Truck };

// Registers every sound under the name of the source that plays it
// ("CarCrash1", "BusHorn2", "EngineLoop", "MenuMusic"...). Names the bank
// already knows are left alone, so a second call does nothing.
void RegisterAll(engine::ClipBank& bank);

// Engine: one cycle of kEngineLoopPeriod frames repeats an exact number of times,
// so the loop is seamless; its firing frequency is kEngineLoopBaseHz, and a
// source pitch of targetHz / kEngineLoopBaseHz plays the engine at targetHz.
inline constexpr int kEngineLoopPeriod = 200;
inline constexpr float kEngineLoopBaseHz = static_cast<float>(engine::Synth::kSampleRate) / kEngineLoopPeriod; // 110.25
Buffer EngineLoop(uint32_t seed = 1);
// Two (car) or three (bus, truck) detuned partials; `variant` 0 or 1.
Buffer Horn(HornKind kind, int variant);
// The rider's own horn, a seamless loop held while the button is down.
Buffer MotorHornLoop();
Buffer Crash(uint32_t seed);
Buffer Impact(uint32_t seed);
Buffer Explosion(uint32_t seed);
Buffer Hit();
Buffer Whoosh(uint32_t seed, float seconds);
Buffer MetalScrapeLoop(uint32_t seed);
Buffer RainLoop(uint32_t seed);
Buffer UiClick();
Buffer UiBack();
Buffer ClockTick();
Buffer Popup();
Buffer CoinLoop();
Buffer Buy(int variant);
Buffer LevelUpJingle();
Buffer FeatureUnlock();
Buffer MissionReward();
Buffer Finish();
Buffer GameOver();
Buffer WheelieEnd();
Buffer MenuMusicLoop();

} // namespace game::GameClips
