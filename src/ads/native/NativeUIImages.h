#pragma once
#include <string_view>

#include "ads/native/NativeUIBase.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace Ombra_Library::NET::Native_custom {

// The advert's main image, as large as fits inside the masked area with its own
// proportions kept, and the whole area a tap on the advert; without an image the
// layout's default one. It goes back to the default when the advert goes.
class NativeUIImages : public NativeUIBase {
public:
    engine::ui::RectTransform* parentMask = nullptr; // the area the image fits in
    float ratio = 1.f;                               // the image's width over its height
    engine::ui::Image* img = nullptr;
    engine::ui::Image* overlay = nullptr; // a bike's wheels over its body

    void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) override;
    void SetDefaultWhenDestroy() override;

private:
    void Show(std::string_view picture);
    void Fit();
};

} // namespace Ombra_Library::NET::Native_custom
