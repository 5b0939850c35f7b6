#pragma once

namespace engine {
class Transform;
}

namespace game {

class ShopManager;

// Builds the shop screen: three panels side by side (the diamond packs, the
// coin packs, the free gold of the day) scrolled by their tabs or by hand.
// The packs come from resources/ShopPacks; the diamond and coin packs' buttons
// say that there is no store to buy them in.
struct ShopScreenBuilder {
    static ShopManager& Build(engine::Transform& canvas);
};

} // namespace game
