/*
 * Shows the advert's image or the layout's default, then sizes it to the masked area. Both go
 * through Show, which applies the picture and passes its proportions to Fit by way of ratio.
 */
#include "ads/native/NativeUIImages.h"

#include <string>

#include "ads/AdPictures.h"
#include "ads/native/NativeAd.h"
#include "ads/native/NativeManager.h"
#include "ads/native/NativeUIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Ombra_Library::NET::Native_custom {

void NativeUIImages::Setup(const NativeAd& nativeAd, NativeManager& nativeManager) {
    if (!img) return;
    // Only the name is tested here: one that yields no picture still goes on to Show and is
    // registered.
    if (nativeAd.parts.image.empty()) {
        SetDefaultWhenDestroy();
        return;
    }
    Show(nativeAd.parts.image);
    // The whole area, not only the picture, is the advert's image.
    nativeManager.RegisterWidget(parentMask ? parentMask->gameObject() : img->gameObject());
}

void NativeUIImages::SetDefaultWhenDestroy() {
    if (img) Show(layout ? layout->defaultImage : std::string());
}

void NativeUIImages::Show(std::string_view name) {
    const AdPicture picture = AdPictures::Of(name);
    AdPictures::Apply(*img, picture, overlay);
    // The empty picture is already applied; ratio and the rectangle keep their former values.
    if (picture.empty()) return;
    ratio = picture.aspect;
    Fit();
}

// As large as fits, centred, the proportions kept.
void NativeUIImages::Fit() {
    auto* rect = img->GetComponent<engine::ui::RectTransform>();
    // A ratio of zero would divide by zero below.
    if (!rect || !parentMask || ratio <= 0.f) return;
    const engine::Vector2 area = parentMask->rect().size();
    if (area.x <= 0.f || area.y <= 0.f) return;
    // In an area of 400 by 200, a ratio of 1.5 gives 300 by 200 and a ratio of 4 gives 400 by 100.
    engine::Vector2 size =
        area.x / area.y > ratio ? engine::Vector2(area.y * ratio, area.y) : engine::Vector2(area.x, area.x / ratio);
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.f, 0.f};
    rect->sizeDelta = size;
}

} // namespace Ombra_Library::NET::Native_custom
