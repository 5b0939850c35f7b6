#pragma once
#include <array>

#include "ads/native/NativeUIBase.h"

namespace engine::ui {
class Image;
}

namespace Ombra_Library::NET::Native_custom {

// Five stars filled to the advert's rating (the layout's default when the advert
// gives less than half a star): whole stars up to the rating, the next one by its
// fraction, the rest empty.
class NativeUIStar : public NativeUIBase {
public:
    std::array<engine::ui::Image*, 5> starImgs{};

    void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) override;
    // How full star k (0 to 4) is at `rating`.
    static float StarFill(float rating, int k);
};

} // namespace Ombra_Library::NET::Native_custom
