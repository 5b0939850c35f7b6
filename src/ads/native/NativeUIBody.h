#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// The advert's text; without one, and once the advert is gone, the layout's apology.
class NativeUIBody : public NativeUIText {
public:
    engine::ui::Text* bodyText = nullptr;

    void SetDefaultWhenDestroy() override;

protected:
    engine::ui::Text* Widget() const override { return bodyText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
