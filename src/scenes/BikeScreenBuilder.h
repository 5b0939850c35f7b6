#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class GarageManager;

// Builds the garage's bike screen: the card of the bike on show with its four
// stats and the upgrade and paint buttons, the snapping strip of every bike
// with its locks, prices and marks, the next and buy buttons, the button that
// brings the camera back from orbiting, and the upgrade popup over them. Laid
// out for landscape screens and for tall phone screens.
struct BikeScreenBuilder {
    static constexpr const char* kMotorOptionTemplate = "Prefabs/Garage/MotorOption";

    // The strip's entry (once per process).
    static void RegisterTemplates();
    static GarageManager& Build(engine::Transform& canvas);
    // The entry of a bike in the strip: the bike in its paint, its class and
    // name, its lock and price, and the in-use and selection marks.
    static void BuildMotorOption(engine::GameObject& root);
};

} // namespace game
