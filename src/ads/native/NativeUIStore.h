#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// Where what the advert offers is found.
class NativeUIStore : public NativeUIText {
public:
    engine::ui::Text* storeText = nullptr;

protected:
    engine::ui::Text* Widget() const override { return storeText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
