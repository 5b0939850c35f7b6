#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/ui/UiEvent.h"

namespace Ombra_Library::NET {

// Switches a rewarded-advert button between its ready and not-ready look: on
// becoming active it raises the notification of the current state, then checks every
// refreshTime seconds of real time (the button may sit on a paused screen) and raises
// the other one as soon as the state changes.
class CheckReadyRewardBtn : public engine::Component {
public:
    engine::ui::UiEvent<> onReadyAds;
    engine::ui::UiEvent<> onNotReadyAds;
    float refreshTime = 0.5f;

    bool isReadyState() const { return ready_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GoReady();
    void GoNotReady();
    void Watch(bool whileReady);
    engine::Co IEWatch(bool whileReady);
    static bool IsReady();

    engine::CoroutineId watcher_ = 0;
    bool ready_ = false;
};

} // namespace Ombra_Library::NET
