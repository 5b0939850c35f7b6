#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Graphic;
class Text;
} // namespace engine::ui

namespace game {

// A switch between two looks of one thing. Its two objects: `enable` is shown
// when it is on and `disable` when it is off (a speaker and a muted speaker).
// A tab's picture and caption may instead change colour (and the picture its
// sprite) between the "enabled" look of the open tab and the "disabled" one.
class ImageToggle : public engine::Component {
public:
    engine::GameObject* enable = nullptr;
    engine::GameObject* disable = nullptr;

    engine::ui::Graphic* image = nullptr;
    std::string enabledSprite, disabledSprite; // for an Image; empty keeps its picture
    engine::Color enabledColor = engine::Color::White();
    engine::Color disabledColor{1.f, 1.f, 1.f, 0.5f};
    engine::ui::Text* label = nullptr;
    engine::Color enabledLabelColor = engine::Color::White();
    engine::Color disabledLabelColor{1.f, 1.f, 1.f, 0.7f};

    void Toggle(bool isEnable);
    bool IsEnabled() const { return enabled_; }

private:
    void ShowObjects(bool isEnable);
    void TintLooks(bool isEnable);

    bool enabled_ = false;
};

} // namespace game
