#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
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
};

} // namespace game
