/*
 * Binds the shared text setup to the button's label; while btnText is null, Setup neither writes a
 * text nor registers a widget.
 */
#pragma once
#include "ads/native/NativeUIText.h"

namespace Ombra_Library::NET::Native_custom {

// The text of the advert's button.
class NativeUIActionToCall : public NativeUIText {
public:
    engine::ui::Text* btnText = nullptr;

protected:
    engine::ui::Text* Widget() const override { return btnText; }
    const std::string& Part(const NativeAd& nativeAd) const override;
    const std::string& Fallback() const override;
};

} // namespace Ombra_Library::NET::Native_custom
