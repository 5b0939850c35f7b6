#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace game {

class DragScreen;

// The pivot that carries the garage camera around the bike. While free
// rotation is on, a drag over the drag area turns it: sideways freely, up and
// down between about 9 and 42 degrees of pitch.
class CameraRotateAround : public engine::Component {
public:
    // How far one drag unit turns the pivot, degrees.
    static constexpr float kPitchPerUnit = 30.f;
    static constexpr float kYawPerUnit = 50.f;
    // How quickly the pivot follows the drag: the share of the way covered per second.
    static constexpr float kFollowRate = 7.f;
    static constexpr float kTurnSeconds = 1.f;

    engine::Vector2 startedPos{0.f};
    engine::Vector2 difference{0.f};
    engine::Vector2 currentPos{0.f};
    engine::Vector2 startEulerAngle{0.f}; // pitch, yaw at the start of the drag
    float xStop = 0.f;
    engine::Vector3 rotateTo{0.f};
    DragScreen* dragScreen = nullptr;
    bool enableRotate = false;

    // Turns to the local angles `to` in 1 s of game time by the shortest rotation.
    // Unless `ignoreRaycast`, the drag area takes no touches during the turn.
    void RotateTo(const engine::Vector3& to, std::function<void()> onComplete = {}, bool ignoreRaycast = false);
    void ResetCam(std::function<void()> onComplete = {});
    void ResetCamInstance();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginDrag();
    // Holds the pitch at `pitch` and starts the vertical part of the drag over from here.
    void HoldPitch(float pitch, float yaw, float roll, float startPitch);
    // The drag area takes no touches while a turn holds it.
    void SetHoldingDragArea(bool hold);

    engine::tween::Tween turn_;
    engine::Ref<DragScreen> listenedTo_;
    uint64_t pointerDownListener_ = 0;
    bool holdingDragArea_ = false;
};

} // namespace game
