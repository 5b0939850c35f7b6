#pragma once

namespace engine {
class Transform;
}

namespace game {

class ReceivedReward;

// Builds the panel that announces a reward over every screen: a dimmed screen
// that takes every touch, a card with the reward's picture and amount (or the
// bike and its name) and the button that collects it.
struct ReceivedRewardBuilder {
    static ReceivedReward& Build(engine::Transform& canvas);
};

} // namespace game
