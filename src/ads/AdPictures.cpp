/*
 * Turns the picture name of an advert creative into a sprite, tint, overlay and aspect, and puts
 * the result on UI images. Of only looks up and changes nothing; Apply shows or hides the images;
 * ApplyAtHeight runs Apply first and then sets the width. An unknown name gives an empty picture,
 * which hides the image.
 */
#include "ads/AdPictures.h"

#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace Ombra_Library::NET {

namespace {
constexpr engine::Color kAmber{1.f, 0.72f, 0.1f, 1.f};
constexpr engine::Color kCool{0.2f, 0.62f, 0.95f, 1.f};
constexpr std::string_view kBikePrefix = "bike:";

// A bike is drawn twice as wide as it is high.
AdPicture Bike(engine::Color tint) { return {"bike", tint, "bike_wheels", 2.f}; }
} // namespace

AdPicture AdPictures::Of(std::string_view name) {
    if (name.empty()) return {};
    if (name.substr(0, kBikePrefix.size()) == kBikePrefix) {
        const std::string id(name.substr(kBikePrefix.size()));
        // "bike:Motor 5" looks up "Motor 5"; an id without stats still gets a bike, in amber.
        if (const game::MotorStats* bike = game::ResourcesWrapper::GetMotorStats(id)) return Bike(bike->motorDefaultColor);
        return Bike(kAmber);
    }
    if (name == "bike") return Bike(kAmber);
    if (name == "shop") return {"gift", kAmber};
    if (name == "shop:gold") return {"cash"};
    if (name == "shop:diamond") return {"diamond"};
    if (name == "paint") return {"brush", kCool};
    if (name == "daily") return {"calendar", kAmber};
    // Asked last, so the fixed names above win over an atlas sprite of the same name. A sprite of
    // 128 by 64 pixels gets aspect 2.
    if (const engine::ui::Sprite* sprite = engine::ui::SpriteAtlas::Default().Find(name))
        return {sprite->name, engine::Color::White(), "", sprite->pixelSize.x / sprite->pixelSize.y};
    return {};
}

void AdPictures::Apply(engine::ui::Image& image, const AdPicture& picture, engine::ui::Image* overlay) {
    image.gameObject().SetActive(!picture.empty());
    if (overlay) overlay->gameObject().SetActive(!picture.overlay.empty());
    if (picture.empty()) return;
    image.SetSprite(picture.sprite);
    image.color = picture.tint;
    if (overlay && !picture.overlay.empty()) {
        overlay->SetSprite(picture.overlay);
        overlay->color = engine::Color::White();
    }
}

void AdPictures::ApplyAtHeight(engine::ui::Image& image, const AdPicture& picture, engine::ui::Image* overlay) {
    Apply(image, picture, overlay);
    if (picture.empty()) return;
    // A bike on an image 80 high becomes 160 wide.
    if (auto* rect = image.GetComponent<engine::ui::RectTransform>()) rect->sizeDelta.x = rect->sizeDelta.y * picture.aspect;
}

} // namespace Ombra_Library::NET
