#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// The price of what the advert offers.
class NativeUIPrice : public NativeUIText {
public:
    engine::ui::Text* priceText = nullptr;

protected:
    engine::ui::Text* Widget() const override { return priceText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
