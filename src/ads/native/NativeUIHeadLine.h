/*
 * Ties the shared text setup to headlineText, which has to be set before Setup for the headline to
 * be written and registered.
 */
#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// The advert's headline.
class NativeUIHeadLine : public NativeUIText {
public:
    engine::ui::Text* headlineText = nullptr;

protected:
    engine::ui::Text* Widget() const override { return headlineText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
