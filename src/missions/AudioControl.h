#pragma once

namespace game {

// What the pause, resume and scene choice ask of the audio manager. The audio
// manager registers itself when it exists; until then these calls do nothing.
class IAudioControl {
public:
    virtual ~IAudioControl() = default;
    virtual void PauseAll() = 0; // music and sound effects
    virtual void ResumeAll() = 0;
    virtual void StopAll() = 0;
};

struct AudioControl {
    // Non-owning; the audio manager clears it when it goes away.
    static void Set(IAudioControl* audio) { current_ = audio; }
    static IAudioControl* Get() { return current_; }

    static void PauseAll() {
        if (current_) current_->PauseAll();
    }
    static void ResumeAll() {
        if (current_) current_->ResumeAll();
    }
    static void StopAll() {
        if (current_) current_->StopAll();
    }

private:
    static inline IAudioControl* current_ = nullptr;
};

} // namespace game
