#pragma once
#include "engine/SingleComponent.h"
#include "ride/GameEnums.h"

namespace game {

// Every sound of the game but the bikes' engine logic. The ride and the screens
// call these operations; until the sound set is built they play nothing.
class AudioManager : public engine::SingleComponent<AudioManager> {
public:
    // Null when no audio manager exists (headless tools may run without one).
    static AudioManager* Current() { return IsDestroyed() ? nullptr : &Instance(); }

    virtual void PlayMenuMusic() {}
    virtual void StopMenuMusic() {}
    virtual void PlayCarCrash() {}
    virtual void PlayCarImpact() {}
    virtual void PlayTrafficPass() {}
    virtual void PlayHorn(HornType) {}
    virtual void PlayMetalScrapeLoop() {}
    virtual void StopMetalScrapeLoop() {}
    virtual void PlayMotorHorn() {}
    virtual void StopMotorHorn() {}
    virtual void PlayButtonClick() {}
    virtual void PlayButtonBack() {}
    virtual void PlayWheelieEnd() {}
    virtual void PlayRain() {}
    virtual void StopRain() {}
    virtual void PlayClockTick() {}
    virtual void StopClockTick() {}
    virtual void PauseAll() {}
    virtual void ResumeAll() {}
    virtual void StopAll(bool /*stopSfx*/, bool /*stopMusic*/) {}
};

} // namespace game
