#pragma once
#include "engine/Component.h"

namespace game {

// Put on a camera made after its scene (one inside a template): when it starts,
// it joins the scene's graphics level and takes its far clipping distance.
class CameraRegisterGraphic : public engine::Component {
protected:
    void Start() override;
};

} // namespace game
