#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class Graphic;
class Image;
class Text;
} // namespace engine::ui

namespace game {

// A tab's picture with two looks, "enabled" (the open tab) and "disabled".
class ImageToggle : public engine::Component {
public:
    engine::ui::Graphic* image = nullptr;
    std::string enabledSprite, disabledSprite;   // for an Image; empty keeps its picture
    engine::Color enabledColor = engine::Color::White();
    engine::Color disabledColor{1.f, 1.f, 1.f, 0.5f};
    engine::ui::Text* label = nullptr;
    engine::Color enabledLabelColor = engine::Color::White();
    engine::Color disabledLabelColor{1.f, 1.f, 1.f, 0.7f};

    void Toggle(bool isEnable);
    bool IsEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

} // namespace game
