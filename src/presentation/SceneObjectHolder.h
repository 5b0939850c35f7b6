#pragma once
#include "engine/SingleComponent.h"

namespace engine {
class Camera;
class GameObject;
class Light;
} // namespace engine

namespace game {

// References into the ride scene that several subsystems share.
class SceneObjectHolder : public engine::SingleComponent<SceneObjectHolder> {
public:
    engine::Camera* skyCamera = nullptr;
    engine::GameObject* skyObject = nullptr;
    engine::Light* directionalLight = nullptr;
    engine::GameObject* lensFlare = nullptr;
    engine::GameObject* menuSparkle = nullptr;

    static SceneObjectHolder* Current() {
        return IsDestroyed() ? engine::FindObjectOfType<SceneObjectHolder>(true) : &Instance();
    }
};

} // namespace game
