#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class Image;
}

namespace game {

// A button of the career map that shows one map of 26 missions; the shown map's is lit.
class MapElement : public engine::Component {
public:
    static constexpr engine::Color kActive{0.f, 0.6862745f, 1.f, 1.f};
    static constexpr engine::Color kInactive{0.7529412f, 0.7529412f, 0.7529412f, 1.f};

    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Image* imgBorder = nullptr;
    bool isSelected = false;

    void Active();
    void DeActive();
};

} // namespace game
