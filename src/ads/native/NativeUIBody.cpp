/*
 * Supplies the body text and its default, and puts that default back when the advert goes.
 */
#include "ads/native/NativeUIBody.h"

#include "ads/native/NativeAd.h"
#include "ads/native/NativeUIManager.h"
#include "engine/ui/Text.h"

namespace Ombra_Library::NET::Native_custom {

const std::string& NativeUIBody::Part(const NativeAd& nativeAd) const { return nativeAd.parts.body; }

const std::string& NativeUIBody::Fallback() const {
    static const std::string none;
    return layout ? layout->defaultAdBody : none;
}

// There is no advert to pass to Setup here, so the fallback is written straight to the widget.
void NativeUIBody::SetDefaultWhenDestroy() {
    if (bodyText) bodyText->SetText(Fallback());
}

} // namespace Ombra_Library::NET::Native_custom
