/*
 * Points the shared text setup at adText; with that null, Setup returns before it asks for either
 * string.
 */
#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// Who the advert is from.
class NativeUIAdvertiser : public NativeUIText {
public:
    engine::ui::Text* adText = nullptr;

protected:
    engine::ui::Text* Widget() const override { return adText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
