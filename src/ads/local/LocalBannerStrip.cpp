/*
 * Polls the local service for visible banners and mirrors the first one in the window's strip.
 * Update picks between Show and Hide, which remember what is on screen so that unchanged polls do
 * little work.
 */
#include "ads/local/LocalBannerStrip.h"

#include "ads/AdPictures.h"
#include "ads/local/LocalAdService.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void LocalBannerStrip::Update() {
    // The counter moves only once a service is attached, so the first Update after that polls at
    // once, then every tenth one.
    if (!service_ || frames_++ % kPollFrames != 0) return;
    const std::vector<LocalBannerView> banners = service_->VisibleBanners();
    if (banners.empty()) {
        Hide();
        return;
    }
    Show(banners.front().creative, banners.front().anchor);
}

void LocalBannerStrip::Show(const AdCreative& creative, BannerAnchor anchor) {
    if (strip && !shown_) strip->SetActive(true);
    shown_ = true;
    if (stripRect && anchor != anchor_) {
        // Anchor and pivot share y, so the strip's own edge sits on its parent's edge: 1 for the
        // top, 0 for the bottom.
        const float y = anchor == BannerAnchor::TopCenter ? 1.f : 0.f;
        stripRect->anchorMin = stripRect->anchorMax = stripRect->pivot = {0.5f, y};
    }
    anchor_ = anchor;
    if (creative.headline == headline_ && creative.image == image_) return;
    headline_ = creative.headline;
    image_ = creative.image;
    if (headlineText) headlineText->SetText(creative.headline.empty() ? "Close Call" : creative.headline);
    if (callToActionText) callToActionText->SetText(creative.callToAction.empty() ? "OPEN" : creative.callToAction);
    if (picture) {
        const std::string& name = creative.icon.empty() ? creative.image : creative.icon;
        Ombra_Library::NET::AdPictures::ApplyAtHeight(*picture, Ombra_Library::NET::AdPictures::Of(name), pictureOverlay);
    }
}

void LocalBannerStrip::Hide() {
    if (strip && shown_) strip->SetActive(false);
    shown_ = false;
}

} // namespace game
