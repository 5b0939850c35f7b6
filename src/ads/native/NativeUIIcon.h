#pragma once
#include "ads/native/NativeUIBase.h"

namespace engine::ui {
class Image;
}

namespace Ombra_Library::NET::Native_custom {

// The advert's icon; without one the layout's default icon, or nothing when the
// layout has none. It goes back to the default when the advert goes.
class NativeUIIcon : public NativeUIBase {
public:
    engine::ui::Image* img = nullptr;
    engine::ui::Image* overlay = nullptr; // a bike's wheels over its body

    void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) override;
    void SetDefaultWhenDestroy() override;

private:
    void ShowDefault();
};

} // namespace Ombra_Library::NET::Native_custom
