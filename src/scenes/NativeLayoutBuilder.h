#pragma once
#include <array>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Image;
}
namespace Ombra_Library::NET::Native_custom {
class NativeUIManager;
}

namespace game {

// The layouts native adverts are drawn into: every part the advert brings (picture,
// icon, headline, body, stars, price, store, advertiser, button, choice logo) in the
// game's own widgets, built into an existing rectangle.
struct NativeLayoutBuilder {
    // A card (the results screen's slot): the picture on the left, the texts beside it.
    static Ombra_Library::NET::Native_custom::NativeUIManager& BuildCard(engine::GameObject& slot, engine::Vector2 size);
    // A strip in place of the banner: picture, headline and button in one line.
    static Ombra_Library::NET::Native_custom::NativeUIManager& BuildStrip(engine::GameObject& slot, engine::Vector2 size);

    // The pieces every advert screen shows. A picture with its overlay (a bike's wheels)
    // stretched over it; five stars of `side`, each a dim star under a filling one.
    static engine::ui::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                      engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size,
                                      engine::ui::Image*& overlay);
    static engine::GameObject& StarRow(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position, float side,
                                       std::array<engine::ui::Image*, 5>& stars);
};

} // namespace game
