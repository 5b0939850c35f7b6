#pragma once

namespace engine {
class Transform;
}

namespace game {

class ChallegeManager;

// Builds the career screen: the map of the missions (each map's ground,
// scenery and road, scrolled sideways), the map buttons, the legend of the
// dots' colours, the info panel with the bike, the mission and its rewards,
// and the play and upgrade buttons; and the template of a mission's point.
struct CareerScreenBuilder {
    static constexpr const char* kPointTemplate = "Prefabs/Career/Challege";

    // The point's template (once per process).
    static void RegisterTemplates();
    static ChallegeManager& Build(engine::Transform& canvas);
};

} // namespace game
