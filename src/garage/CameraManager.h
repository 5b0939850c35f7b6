#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

class CameraRotateAround;
class DragScreen;

// The garage camera: moves between the authored views of the home, garage and
// customisation screens, and hands drags over the scene to the orbit pivot.
class CameraManager : public engine::Component {
public:
    enum class Mode : int32_t { Home = 0, Garage = 1, CustomizeMode = 2, GarageRotation = 3 };

    // One authored view: the pivot turns to the transform's local angles and
    // the camera moves to its local position. A tall phone screen takes
    // `tallPosition` when the view has one (the screens there cover other parts).
    struct CameraPosition {
        Mode mode = Mode::Home;
        engine::Transform* position = nullptr;
        engine::Transform* tallPosition = nullptr;
    };

    static constexpr float kMoveSeconds = 1.f;

    engine::Transform* frontLensPivot = nullptr;
    engine::Transform* rearLensPivot = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* cameraPosition = nullptr; // the transform the views move
    CameraRotateAround* rotateAround = nullptr;
    std::vector<CameraPosition> customizePositions;
    DragScreen* dragScreen = nullptr;
    Mode currentMode = Mode::Home;

    void Initialized();
    void BeginDragCamera();
    void ChangeCameraMode(Mode mode, bool rotation);
    Mode CurrentMode() const { return currentMode; }

protected:
    void OnDestroy() override;

private:
    engine::tween::Tween move_;
    engine::Transform* eye_ = nullptr;
};

} // namespace game
