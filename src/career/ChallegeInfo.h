#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

// A tag of the career's info panel: a picture and its name (the road, the traffic).
class ChallegeInfo : public engine::Component {
public:
    engine::ui::Image* img = nullptr;
    engine::ui::Text* txtName = nullptr;
};

} // namespace game
