#pragma once
#include <string_view>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

// One row of the results' cash breakdown: what the ride did and the cash it earned.
class RaceResultElement : public engine::Component {
public:
    engine::ui::Text* currentValue = nullptr;
    engine::ui::Text* rewardValue = nullptr;

    // The value with one decimal ("F1"); the cash as a grouped whole number, "_" for none.
    void Initialized(float currentValue, int rewardValue);
    // The value as it stands ("OK", "_").
    void Initialized(std::string_view currentValue, int rewardValue);

    static constexpr const char* kNoReward = "_";
};

} // namespace game
