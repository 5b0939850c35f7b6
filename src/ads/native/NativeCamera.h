#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace Ombra_Library::NET::Native_custom {

// Marks the camera a native banner is drawn over: the first one created registers
// itself, and clears the registration when it goes.
class NativeCamera : public engine::Component {
public:
    static engine::Camera* Cam() { return cam_; }
    static bool IsCamReady() { return isCamReady_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Camera* cam_ = nullptr;
    static inline bool isCamReady_ = false;
    bool registered_ = false;
};

} // namespace Ombra_Library::NET::Native_custom
