#pragma once
#include <string>

#include "ads/AdSdkTypes.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace game {

class LocalAdService;

// The window's banner: the strip of the banner the local service has on screen, a
// house advert in one line, at the bottom centre (or the top, where the mediation
// banner was asked for) where it covers none of the ride's controls.
class LocalBannerStrip : public engine::Component {
public:
    static constexpr int kPollFrames = 10; // the strip follows the service a few times a second

    void Attach(LocalAdService& service) { service_ = &service; }
    bool isShown() const { return shown_; }

    engine::GameObject* strip = nullptr;
    engine::ui::RectTransform* stripRect = nullptr;
    engine::ui::Image* picture = nullptr;
    engine::ui::Image* pictureOverlay = nullptr;
    engine::ui::Text* headlineText = nullptr;
    engine::ui::Text* callToActionText = nullptr;

protected:
    void Update() override;

private:
    void Show(const AdCreative& creative, BannerAnchor anchor);
    void Hide();

    LocalAdService* service_ = nullptr;
    int frames_ = 0;
    bool shown_ = false;
    std::string headline_; // what the strip shows now
    std::string image_;
    BannerAnchor anchor_ = BannerAnchor::BottomCenter;
};

} // namespace game
