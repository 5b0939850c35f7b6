#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

// Knows whether this is the app's very first run on the device. One object for
// the whole app; a second one destroys itself at creation.
class FirstTimeManager : public engine::Component {
public:
    static inline bool IsFirstTime = false;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    static inline engine::Ref<FirstTimeManager> instance_;
};

} // namespace game
