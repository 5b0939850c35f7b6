/*
 * Turns the advert's rating into a fill amount for each star image; no widget is registered.
 */
#include "ads/native/NativeUIStar.h"

#include <cmath>

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"
#include "engine/ui/Image.h"

namespace Ombra_Library::NET::Native_custom {

namespace {
constexpr float kLeastRating = 0.5f;
}

float NativeUIStar::StarFill(float rating, int k) {
    const float whole = std::floor(rating);
    // At 3.7, stars 0 to 2 are full, star 3 is filled to 0.7 and star 4 is empty.
    if (static_cast<float>(k) < whole) return 1.f;
    if (static_cast<float>(k) == whole) return rating - whole;
    return 0.f;
}

void NativeUIStar::Setup(const NativeAd& nativeAd, NativeManager& /*nativeManager*/) {
    float rating = static_cast<float>(nativeAd.parts.starRating);
    // A rating of 0 lands here too; without a layout the stars stay empty.
    if (rating < kLeastRating) rating = layout ? layout->defaultStar : 0.f;
    for (size_t k = 0; k < starImgs.size(); ++k)
        if (starImgs[k]) starImgs[k]->fillAmount = StarFill(rating, static_cast<int>(k));
}

} // namespace Ombra_Library::NET::Native_custom
