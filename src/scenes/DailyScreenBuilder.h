#pragma once

namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
}

namespace game {

class DailyLoginManager;

// Builds the daily rewards screen: a strip of day cards scrolled sideways, the
// claim buttons under it (cash, cash twice over for an advert, any other
// reward), the time left to the next day and the note of a finished
// calendar; and the template of a day's card.
struct DailyScreenBuilder {
    static constexpr const char* kCardTemplate = "Prefabs/Daily/DailyCard";

    // The card's template (once per process).
    static void RegisterTemplates();
    static DailyLoginManager& Build(engine::Transform& canvas, engine::ui::Canvas& uiCanvas);
};

} // namespace game
