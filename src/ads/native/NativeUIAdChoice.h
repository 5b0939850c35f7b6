#pragma once
#include "ads/native/NativeUIBase.h"

namespace engine::ui {
class Image;
}

namespace Ombra_Library::NET::Native_custom {

// The advert network's choice logo, shown only when the advert carries one.
class NativeUIAdChoice : public NativeUIBase {
public:
    engine::ui::Image* img = nullptr;

    void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) override;
};

} // namespace Ombra_Library::NET::Native_custom
