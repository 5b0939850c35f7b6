#pragma once
#include "garage/ColorPickerListener.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Paints a renderer's material in the colour picker's value as it changes.
class UIColorRenderer : public ColorPickerListener {
public:
    engine::MeshRenderer* target = nullptr; // the renderer on this object when not set

    void OnColorChange() override;
};

} // namespace game
