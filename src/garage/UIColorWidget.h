#pragma once
#include "garage/ColorPickerListener.h"

namespace engine::ui {
class Graphic;
}

namespace game {

// Tints a widget in the colour picker's value as it changes.
class UIColorWidget : public ColorPickerListener {
public:
    engine::ui::Graphic* target = nullptr; // the widget on this object when not set

    void OnColorChange() override;
};

} // namespace game
