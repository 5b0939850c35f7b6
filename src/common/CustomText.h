#pragma once
#include <string_view>

#include "engine/Component.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

namespace game {

// A text box that widens to fit its text: width = the text's preferred width
// plus maginLeftRight; the height stays as authored.
class CustomText : public engine::Component {
public:
    float maginLeftRight = 0.f;
    engine::ui::Text* text = nullptr;                   // found among the children when not set
    engine::ui::RectTransform* rectTransform = nullptr; // its own rectangle
    bool initialized = false;

    void Initialized();
    void SetText(std::string_view value);
};

} // namespace game
