#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "persistence/TimeWrapper.h"

namespace engine::ui {
class Text;
}

namespace game {

// The time left until the next local midnight, written every second of game
// time while the text is enabled.
class NextDayUpdate : public engine::Component {
public:
    engine::ui::Text* text = nullptr;
    std::string textConvert = "{0}"; // "{0}" is replaced by the time left

    // "hh:mm:ss" from `now` to the next local midnight.
    static std::string TimeLeftText(TimeWrapper::Time now);
    // The same, from the clock's now.
    static std::string TimeLeftText();

protected:
    void OnEnable() override;

private:
    engine::Co IEUpdate();
    void Write();
};

} // namespace game
