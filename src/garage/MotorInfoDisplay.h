#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class Graphic;
class Text;
} // namespace engine::ui

namespace game {

class MotorStats;

// The name, class letter and stars of the bike on show.
class MotorInfoDisplay : public engine::Component {
public:
    engine::ui::Text* nameTxt = nullptr;
    engine::ui::Text* rankTxt = nullptr;
    std::vector<engine::ui::Graphic*> stars;   // lit up to the bike's star rating
    engine::Color starOn{1.f, 0.72f, 0.1f, 1.f};
    engine::Color starOff{1.f, 1.f, 1.f, 0.18f};

    void SetupInfo(const MotorStats* motorStats);
};

} // namespace game
